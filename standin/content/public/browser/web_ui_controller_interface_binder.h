// Binds an interface of an internal page only for a main frame whose WebUI
// controller is a `Controller`, through the controller's
// BindInterface(PendingReceiver<Interface>). Anything else is a bad message
// of the frame's process: a subframe at once; a frame without that
// controller after the line "WebUIController binder missing for: <name>".
//
//   content::RegisterWebUIControllerInterfaceBinder<mojom::PanelFactory,
//                                                   PanelUI>(map);
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_INTERFACE_BINDER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_INTERFACE_BINDER_H_

#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_ui.h"
#include "mojo/public/cpp/bindings/binder_map.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace content {

namespace internal {

// The frame's WebUI controller when the frame may bind a WebUI interface;
// else null, the bad message reported.
WebUIController* GetWebUIControllerForBinding(RenderFrameHost* frame,
                                              std::string_view interface_name,
                                              WebUIController::Type type);

}  // namespace internal

template <typename Interface, typename Controller>
void RegisterWebUIControllerInterfaceBinder(
    mojo::BinderMapWithContext<RenderFrameHost*>* map) {
  map->Add<Interface>(base::BindRepeating(
      [](RenderFrameHost* frame, mojo::PendingReceiver<Interface> receiver) {
        WebUIController* controller =
            internal::GetWebUIControllerForBinding(
                frame, Interface::Name_, &Controller::kWebUIControllerTypeKey);
        if (controller) {
          static_cast<Controller*>(controller)->BindInterface(
              std::move(receiver));
        }
      }));
}

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_CONTROLLER_INTERFACE_BINDER_H_
