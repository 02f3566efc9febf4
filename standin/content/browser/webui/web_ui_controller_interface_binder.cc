/*
 * Looks up the controller of a frame's WebUI for binding an interface, and reports the frame's
 * process for a bad message when the frame may not have it.
 */
#include "content/public/browser/web_ui_controller_interface_binder.h"

#include "base/logging.h"
#include "content/browser/bad_message.h"

namespace content::internal {

WebUIController* GetWebUIControllerForBinding(RenderFrameHost* frame,
                                              std::string_view interface_name,
                                              WebUIController::Type type) {
  // Only a frame without a parent qualifies, even if the page above it has a matching controller.
  if (frame->GetParent()) {
    bad_message::ReceivedBadMessage(
        frame->GetProcess(), bad_message::RFH_INVALID_WEB_UI_CONTROLLER);
    return nullptr;
  }
  WebUI* web_ui = frame->GetWebUI();
  WebUIController* controller = web_ui ? web_ui->GetController() : nullptr;
  // No WebUI, no controller and a controller of another type all end the same way.
  if (!controller || controller->GetType() != type) {
    LOG(ERROR) << "WebUIController binder missing for: " << interface_name;
    bad_message::ReceivedBadMessage(
        frame->GetProcess(), bad_message::RFH_INVALID_WEB_UI_CONTROLLER);
    return nullptr;
  }
  return controller;
}

}  // namespace content::internal
