// The WebUI of an internal page's web contents: it owns the page's
// controller, made by the WebUI config of the page's URL.
//
//   content::WebUI web_ui(contents);
//   web_ui.SetController(config->CreateWebUIController(&web_ui, url));
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_H_

#include <memory>

#include "content/public/browser/web_ui_controller.h"

namespace content {

class WebContents;

class WebUI {
 public:
  // `contents` outlives the WebUI.
  explicit WebUI(WebContents* contents);
  WebUI(const WebUI&) = delete;
  WebUI& operator=(const WebUI&) = delete;
  ~WebUI();

  WebContents* GetWebContents() const { return contents_; }
  WebUIController* GetController() const { return controller_.get(); }
  void SetController(std::unique_ptr<WebUIController> controller);

 private:
  WebContents* const contents_;
  std::unique_ptr<WebUIController> controller_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_H_
