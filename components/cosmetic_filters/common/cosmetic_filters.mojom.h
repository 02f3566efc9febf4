// The interface "cosmetic_filters.mojom.CosmeticFiltersResources", over
// which a renderer frame's cosmetic filtering asks the browser for the
// selectors to hide, as the interface compiler would emit it. Names follow
// the declarations; both methods have a reply:
//
//   0 HiddenClassIdSelectors  params {size 24: 8 input (string),
//                                     16 exceptions (array of strings)}
//                             reply  {size 16: 8 result (dictionary)}
//   1 UrlCosmeticResources    params {size 24: 8 url (string),
//                                     16 bit 0 aggressive blocking}
//                             reply  {size 16: 8 resources (value)}
//
// Values are laid out as mojo/public/cpp/base/values_serialization.h says.
// UrlCosmeticResources may also be called synchronously; that form stays in
// the process, its call carried as it is to the receiver's sequence.
// The receiving side accepts only these names with a reply and blocks that
// validate; anything else closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_COSMETIC_FILTERS_COMMON_COSMETIC_FILTERS_MOJOM_H_
#define COMPONENTS_COSMETIC_FILTERS_COMMON_COSMETIC_FILTERS_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/values.h"
#include "mojo/public/cpp/bindings/message.h"

namespace cosmetic_filters::mojom {

class CosmeticFiltersResources {
 public:
  static constexpr char Name_[] =
      "cosmetic_filters.mojom.CosmeticFiltersResources";
  enum MessageName : uint32_t {
    kHiddenClassIdSelectors = 0,
    kUrlCosmeticResources = 1,
  };
  class Proxy_;
  class Stub_;

  using HiddenClassIdSelectorsCallback =
      base::OnceCallback<void(base::Value::Dict result)>;
  using UrlCosmeticResourcesCallback =
      base::OnceCallback<void(base::Value resources)>;

  virtual ~CosmeticFiltersResources() = default;
  virtual void HiddenClassIdSelectors(
      const std::string& input,
      const std::vector<std::string>& exceptions,
      HiddenClassIdSelectorsCallback callback) = 0;
  virtual void UrlCosmeticResources(const std::string& url,
                                    bool aggressive_blocking,
                                    UrlCosmeticResourcesCallback callback) = 0;
  // Blocks until the answer; false when none came (the pipe closed). Only
  // a remote's proxy implements it.
  virtual bool UrlCosmeticResources(const std::string& url,
                                    bool aggressive_blocking,
                                    base::Value* out_resources);
};

class CosmeticFiltersResources::Proxy_ : public CosmeticFiltersResources {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void HiddenClassIdSelectors(const std::string& input,
                              const std::vector<std::string>& exceptions,
                              HiddenClassIdSelectorsCallback callback) override;
  void UrlCosmeticResources(const std::string& url,
                            bool aggressive_blocking,
                            UrlCosmeticResourcesCallback callback) override;
  bool UrlCosmeticResources(const std::string& url,
                            bool aggressive_blocking,
                            base::Value* out_resources) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class CosmeticFiltersResources::Stub_ {
 public:
  // Takes the synchronous form's in-process call; a wire message without a
  // reply is refused.
  static bool Accept(CosmeticFiltersResources* impl, mojo::Message* message);
  // False for a message of another name or a malformed block.
  static bool AcceptWithResponder(
      CosmeticFiltersResources* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

}  // namespace cosmetic_filters::mojom

#endif  // COMPONENTS_COSMETIC_FILTERS_COMMON_COSMETIC_FILTERS_MOJOM_H_
