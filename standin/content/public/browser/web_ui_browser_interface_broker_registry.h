// The interfaces each class of internal page may ask its page's broker for:
// a page whose controller is of another class, or that asks for a name its
// class did not list, is refused.
//
//   registry.ForWebUI<NewTabUI>()
//       .Add<mojom::PageHandlerFactory>(&NewTabUI::BindInterface);
//   registry.TryBind(controller, "pkg.mojom.PageHandlerFactory", endpoint);
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_BROWSER_INTERFACE_BROKER_REGISTRY_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_BROWSER_INTERFACE_BROKER_REGISTRY_H_

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "content/public/browser/web_ui_controller.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace content {

class WebUIBrowserInterfaceBrokerRegistry {
 public:
  using Binders = mojo::BinderMapWithContext<WebUIController*>;

  // The list of one controller class.
  template <typename Controller>
  class ControllerBinders {
   public:
    explicit ControllerBinders(Binders* binders) : binders_(binders) {}
    // `bind` gets the receiver on the page's controller.
    template <typename Interface>
    ControllerBinders& Add(
        void (Controller::*bind)(mojo::PendingReceiver<Interface>)) {
      binders_->Add<Interface>(base::BindRepeating(
          [](void (Controller::*bind)(mojo::PendingReceiver<Interface>),
             WebUIController* controller,
             mojo::PendingReceiver<Interface> receiver) {
            (static_cast<Controller*>(controller)->*bind)(std::move(receiver));
          },
          bind));
      return *this;
    }

   private:
    Binders* const binders_;
  };

  WebUIBrowserInterfaceBrokerRegistry() = default;
  WebUIBrowserInterfaceBrokerRegistry(
      const WebUIBrowserInterfaceBrokerRegistry&) = delete;
  WebUIBrowserInterfaceBrokerRegistry& operator=(
      const WebUIBrowserInterfaceBrokerRegistry&) = delete;

  template <typename Controller>
  ControllerBinders<Controller> ForWebUI() {
    std::unique_ptr<Binders>& binders =
        binders_[&Controller::kWebUIControllerTypeKey];
    if (!binders) {
      binders = std::make_unique<Binders>();
    }
    return ControllerBinders<Controller>(binders.get());
  }

  // Whether `controller`'s class lists `name`.
  bool Contains(WebUIController* controller, std::string_view name) const {
    auto it = binders_.find(controller->GetType());
    return it != binders_.end() && it->second->Contains(name);
  }
  // False, dropping the end, when `controller`'s class does not list `name`.
  bool TryBind(WebUIController* controller,
               std::string_view name,
               mojo::internal::PipeEndpoint endpoint) {
    auto it = binders_.find(controller->GetType());
    return it != binders_.end() &&
           it->second->TryBind(controller, name, std::move(endpoint));
  }

 private:
  std::map<WebUIController::Type, std::unique_ptr<Binders>> binders_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_BROWSER_INTERFACE_BROKER_REGISTRY_H_
