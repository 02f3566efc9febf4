// The controller of a WebUI page shown in the browser's own chrome (a
// bubble under the toolbar): it reaches the view that embeds it, which may
// go first, through a weak reference.
//
//   if (auto embedder = controller->embedder()) {
//     embedder->ShowUI();
//   }
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_TOP_CHROME_TOP_CHROME_WEBUI_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_TOP_CHROME_TOP_CHROME_WEBUI_CONTROLLER_H_

#include <utility>

#include "base/memory/weak_ptr.h"
#include "content/public/browser/web_ui_controller.h"

class TopChromeWebUIController : public content::WebUIController {
 public:
  // The bubble (or other view) showing the page.
  class Embedder {
   public:
    virtual void ShowUI() = 0;
    virtual void CloseUI() = 0;

   protected:
    virtual ~Embedder() = default;
  };

  explicit TopChromeWebUIController(content::WebUI* web_ui)
      : content::WebUIController(web_ui) {}

  void set_embedder(base::WeakPtr<Embedder> embedder) {
    embedder_ = std::move(embedder);
  }
  base::WeakPtr<Embedder> embedder() const { return embedder_; }

 private:
  base::WeakPtr<Embedder> embedder_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_TOP_CHROME_TOP_CHROME_WEBUI_CONTROLLER_H_
