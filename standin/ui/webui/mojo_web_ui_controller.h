// A page controller whose page talks to the browser over typed interfaces:
// making one turns on the page's mojo bindings.
//
//   class PageUI : public ui::MojoWebUIController { ... };
//
// Threading: the UI thread.

#ifndef STANDIN_UI_WEBUI_MOJO_WEB_UI_CONTROLLER_H_
#define STANDIN_UI_WEBUI_MOJO_WEB_UI_CONTROLLER_H_

#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller.h"

namespace ui {

class MojoWebUIController : public content::WebUIController {
 public:
  // `web_ui` owns the controller.
  explicit MojoWebUIController(content::WebUI* web_ui)
      : content::WebUIController(web_ui) {
    web_ui->EnableMojoBindings();
  }
};

}  // namespace ui

#endif  // STANDIN_UI_WEBUI_MOJO_WEB_UI_CONTROLLER_H_
