// The interface "pelva_search.mojom.PelvaSearchDefault", over which a search
// page's renderer asks whether the page may offer to make its engine the
// default, and then to make it so, as the interface compiler would emit it:
//
//   GetCanSetDefaultSearchProvider  name 0x466655A9  params {size 8}
//                                   reply {size 16; bit 0 of byte 8: answer}
//   SetIsDefaultSearchProvider      name 0x3128DF94  params {size 8}, no reply
//
// The receiving side accepts only these names, each with or without a reply
// as declared, and blocks that validate; anything else closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_DEFAULT_MOJOM_H_
#define COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_DEFAULT_MOJOM_H_

#include <stdint.h>

#include <memory>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"

namespace pelva_search::mojom {

class PelvaSearchDefault {
 public:
  static constexpr char Name_[] = "pelva_search.mojom.PelvaSearchDefault";
  static constexpr uint32_t kGetCanSetDefaultSearchProviderName = 0x466655A9;
  static constexpr uint32_t kSetIsDefaultSearchProviderName = 0x3128DF94;
  class Proxy_;
  class Stub_;

  using GetCanSetDefaultSearchProviderCallback =
      base::OnceCallback<void(bool can_set)>;

  virtual ~PelvaSearchDefault() = default;
  virtual void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) = 0;
  virtual void SetIsDefaultSearchProvider() = 0;
};

class PelvaSearchDefault::Proxy_ : public PelvaSearchDefault {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void GetCanSetDefaultSearchProvider(
      GetCanSetDefaultSearchProviderCallback callback) override;
  void SetIsDefaultSearchProvider() override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class PelvaSearchDefault::Stub_ {
 public:
  // False for a message of another name or a malformed block.
  static bool Accept(PelvaSearchDefault* impl, mojo::Message* message);
  static bool AcceptWithResponder(
      PelvaSearchDefault* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

}  // namespace pelva_search::mojom

#endif  // COMPONENTS_PELVA_SEARCH_COMMON_PELVA_SEARCH_DEFAULT_MOJOM_H_
