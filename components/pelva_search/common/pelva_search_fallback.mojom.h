// The interface "pelva_search.mojom.PelvaSearchFallback", over which a
// search page's service worker has the browser fetch a result page of the
// fallback search service, as the interface compiler would emit it. One
// method, FetchBackupResults (name 0x158D30AD, with a reply):
//
//   params  {size 48}  8 query, 16 language, 24 country, 32 geo (strings);
//                      40 bit 0 safe search; 44 page index (int32)
//   reply   {size 16}  8 response (string)
//
// Every string is required: a null one, another name or a block that does
// not validate closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_FALLBACK_MOJOM_H_
#define COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_FALLBACK_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"

namespace pelva_search::mojom {

class PelvaSearchFallback {
 public:
  static constexpr char Name_[] = "pelva_search.mojom.PelvaSearchFallback";
  static constexpr uint32_t kFetchBackupResultsName = 0x158D30AD;
  class Proxy_;
  class Stub_;

  using FetchBackupResultsCallback =
      base::OnceCallback<void(const std::string& response)>;

  virtual ~PelvaSearchFallback() = default;
  virtual void FetchBackupResults(const std::string& query,
                                  const std::string& language,
                                  const std::string& country,
                                  const std::string& geo,
                                  bool safe_search,
                                  int32_t page_index,
                                  FetchBackupResultsCallback callback) = 0;
};

class PelvaSearchFallback::Proxy_ : public PelvaSearchFallback {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void FetchBackupResults(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          const std::string& geo,
                          bool safe_search,
                          int32_t page_index,
                          FetchBackupResultsCallback callback) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class PelvaSearchFallback::Stub_ {
 public:
  // Without a reply the method is refused.
  static bool Accept(PelvaSearchFallback* impl, mojo::Message* message);
  // False for a message of another name or a malformed block.
  static bool AcceptWithResponder(
      PelvaSearchFallback* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

}  // namespace pelva_search::mojom

#endif  // COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_FALLBACK_MOJOM_H_
