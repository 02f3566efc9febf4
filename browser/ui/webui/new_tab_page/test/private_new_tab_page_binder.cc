/*
 * Carries a page's JSON calls to the private new tab page's mojo handler. The handler is connected
 * in the constructor, so the page needs no factory call before its first request. Calls are
 * matched by method name and argument types; those without a result are answered as soon as they
 * are sent, while getDisclaimerDismissed is answered when the handler replies.
 */
#include "browser/ui/webui/new_tab_page/test/private_new_tab_page_binder.h"

#include <string>
#include <string_view>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/values.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "content/public/browser/web_ui.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/remote.h"

// The getter puts off the use of `cr` until the property is read, so this text can run before
// cr.js has loaded.
const char kPrivateNewTabPageBinding[] = R"js(
// Read by the page's script, after the page's own plumbing (cr.js) loaded.
window.pelvaPrivateNewTabBinding = {
  get pageHandler() {
    return cr.remote('pelva_private_new_tab.mojom.PageHandler');
  },
};
)js";

namespace {

namespace mojom = pelva_private_new_tab::mojom;
using content::WebUIPageBridge;
using Reply = WebUIPageBridge::InterfaceBinder::Reply;

class PrivateNewTabPageBinder : public WebUIPageBridge::InterfaceBinder {
 public:
  explicit PrivateNewTabPageBinder(content::WebUI* web_ui) {
    PelvaPrivateNewTabUI* controller =
        web_ui->GetController()->GetAs<PelvaPrivateNewTabUI>();
    // Null here means that the WebUI shows some other page.
    CHECK(controller);
    controller->BindInterface(handler_.BindNewPipeAndPassReceiver());
  }

  // On false, for an unknown interface, method or argument shape, the reply is dropped without
  // being run.
  bool Call(std::string_view interface_name,
            std::string_view method,
            const base::Value::List& args,
            Reply reply) override {
    if (interface_name != mojom::PageHandler::Name_) {
      return false;
    }
    if (method == "setPrivateTabPage" && args.empty()) {
      // The remote end goes to the handler and the receiving end stays in page_. Letting that end
      // go would close the pipe and disconnect the handler's remote; a second call does this to
      // the earlier pipe by replacing it.
      mojo::PendingRemote<mojom::PrivateTabPage> page;
      page_ = page.InitWithNewPipeAndPassReceiver();
      handler_->SetPrivateTabPage(std::move(page));
    } else if (method == "setDisclaimerDismissed" && args.size() == 1 &&
               args[0].is_bool()) {
      handler_->SetDisclaimerDismissed(args[0].GetBool());
    } else if (method == "getDisclaimerDismissed" && args.empty()) {
      // The reply now belongs to the callback, so this branch returns before the shared reply
      // below.
      handler_->GetDisclaimerDismissed(base::BindOnce(
          [](Reply reply, bool dismissed) {
            std::move(reply).Run(base::Value(
                base::Value::Dict().Set("dismissed", dismissed)));
          },
          std::move(reply)));
      return true;
    } else if (method == "searchWithDefaultEngine" && args.size() == 2 &&
               args[0].is_string() && args[1].is_bool()) {
      handler_->SearchWithDefaultEngine(args[0].GetString(),
                                        args[1].GetBool());
    } else {
      return false;
    }
    std::move(reply).Run(base::Value());
    return true;
  }

 private:
  mojo::Remote<mojom::PageHandler> handler_;
  // The page's end, kept for the handler.
  mojo::PendingReceiver<mojom::PrivateTabPage> page_;
};

}  // namespace

std::unique_ptr<WebUIPageBridge::InterfaceBinder> MakePrivateNewTabPageBinder(
    content::WebUI* web_ui) {
  return std::make_unique<PrivateNewTabPageBinder>(web_ui);
}
