#include "content/public/browser/web_ui.h"

#include <utility>

#include "base/check.h"

namespace content {

WebUI::WebUI(WebContents* contents) : contents_(contents) {}

// The controller goes first: it may still reach its WebUI and its handlers
// while dying. The callbacks go before the handlers they point into.
WebUI::~WebUI() {
  controller_.reset();
  message_callbacks_.clear();
  handlers_.clear();
}

void WebUI::SetController(std::unique_ptr<WebUIController> controller) {
  controller_ = std::move(controller);
}

void WebUI::AddMessageHandler(std::unique_ptr<WebUIMessageHandler> handler) {
  CHECK(handler);
  handler->web_ui_ = this;
  handlers_.push_back(std::move(handler));
  handlers_.back()->RegisterMessages();
}

void WebUI::RegisterMessageCallback(std::string_view message,
                                    MessageCallback callback) {
  const bool inserted =
      message_callbacks_.emplace(std::string(message), std::move(callback))
          .second;
  CHECK(inserted) << "two callbacks for " << message;
}

bool WebUI::ProcessWebUIMessage(std::string_view message,
                                const base::Value::List& args) {
  auto it = message_callbacks_.find(message);
  if (it == message_callbacks_.end()) {
    return false;
  }
  it->second.Run(args);
  return true;
}

}  // namespace content
