// The module "pelva_private_new_tab.mojom" as the interface compiler would
// emit it: the handler of the new tab page of private and guest windows, and
// the page's own end, which has no methods.
//
// Parameters (offsets, header at 0):
//
//   SetPrivateTabPage        16  8 page endpoint (index, version; required)
//   SetDisclaimerDismissed   16  8 bit 0 dismissed
//   GetDisclaimerDismissed    8  reply 16: 8 bit 0 dismissed
//   SearchWithDefaultEngine  24  8 query (string, required)
//                                16 bit 0 open_in_new_tab
//
// The first four ordinals are those of every interface named "PageHandler"
// at the same positions. The stub validates a message whole before the
// implementation runs; an unknown ordinal or a refused message closes the
// pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_
#define COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/no_methods.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_remote.h"

namespace pelva_private_new_tab::mojom {

// The page's end; the browser only keeps it.
class PrivateTabPage {
 public:
  static constexpr char Name_[] = "pelva_private_new_tab.mojom.PrivateTabPage";
  using Proxy_ = mojo::internal::NoMethodsProxy<PrivateTabPage>;
  using Stub_ = mojo::internal::NoMethodsStub<PrivateTabPage>;

  virtual ~PrivateTabPage() = default;
};

class PageHandler {
 public:
  static constexpr char Name_[] = "pelva_private_new_tab.mojom.PageHandler";
  enum Ordinal : uint32_t {
    kSetPrivateTabPage = 683159594,
    kSetDisclaimerDismissed = 480113272,
    kGetDisclaimerDismissed = 1079222349,
    kSearchWithDefaultEngine = 1849833270,
  };
  class Proxy_;
  class Stub_;
  using GetDisclaimerDismissedCallback = base::OnceCallback<void(bool)>;

  virtual ~PageHandler() = default;
  virtual void SetPrivateTabPage(
      mojo::PendingRemote<PrivateTabPage> page) = 0;
  virtual void SetDisclaimerDismissed(bool dismissed) = 0;
  virtual void GetDisclaimerDismissed(
      GetDisclaimerDismissedCallback callback) = 0;
  virtual void SearchWithDefaultEngine(const std::string& query,
                                       bool open_in_new_tab) = 0;
};

class PageHandler::Proxy_ : public PageHandler {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void SetPrivateTabPage(mojo::PendingRemote<PrivateTabPage> page) override;
  void SetDisclaimerDismissed(bool dismissed) override;
  void GetDisclaimerDismissed(GetDisclaimerDismissedCallback callback) override;
  void SearchWithDefaultEngine(const std::string& query,
                               bool open_in_new_tab) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

// False refuses the message (the implementation is not called).
class PageHandler::Stub_ {
 public:
  static bool Accept(PageHandler* impl, mojo::Message* message);
  static bool AcceptWithResponder(
      PageHandler* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

}  // namespace pelva_private_new_tab::mojom

#endif  // COMPONENTS_PELVA_PRIVATE_NEW_TAB_UI_COMMON_PELVA_PRIVATE_NEW_TAB_MOJOM_H_
