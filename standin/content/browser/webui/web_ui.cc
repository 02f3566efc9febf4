#include "content/public/browser/web_ui.h"

#include <utility>

namespace content {

WebUI::WebUI(WebContents* contents) : contents_(contents) {}

// The controller goes first: it may still reach its WebUI while dying.
WebUI::~WebUI() {
  controller_.reset();
}

void WebUI::SetController(std::unique_ptr<WebUIController> controller) {
  controller_ = std::move(controller);
}

}  // namespace content
