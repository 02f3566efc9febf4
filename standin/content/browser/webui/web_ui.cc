/*
 * Links a page's script with its native handlers in both directions. A message from the page is
 * looked up by name and run through the callback registered for it; calls to the page are queued
 * in order until TakeJavascriptCalls() collects them. Each handler has its own allowed flag, which
 * must be on before it may queue a call.
 */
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
  // Set before RegisterMessages(), because handlers reach RegisterMessageCallback() through this
  // link.
  handler->web_ui_ = this;
  handlers_.push_back(std::move(handler));
  handlers_.back()->RegisterMessages();
}

void WebUI::RegisterMessageCallback(std::string_view message,
                                    MessageCallback callback) {
  // The first registration of a name wins, as handlers are added in order.
  message_callbacks_.emplace(std::string(message), std::move(callback));
}

// False means that no handler registered the name; true says only that a callback ran.
bool WebUI::ProcessWebUIMessage(std::string_view message,
                                const base::Value::List& args) {
  auto it = message_callbacks_.find(message);
  if (it == message_callbacks_.end()) {
    return false;
  }
  it->second.Run(args);
  return true;
}

void WebUI::CallJavascriptFunctionUnsafe(std::string_view function,
                                         base::Value::List args) {
  javascript_calls_.push_back({std::string(function), std::move(args)});
}

std::vector<WebUI::JavascriptCall> WebUI::TakeJavascriptCalls() {
  // Leaves an empty queue behind, so each call is handed out once.
  return std::exchange(javascript_calls_, {});
}

void WebUI::DisallowJavascriptOnAllHandlers() {
  for (const std::unique_ptr<WebUIMessageHandler>& handler : handlers_) {
    handler->DisallowJavascript();
  }
}

void WebUIMessageHandler::AllowJavascript() {
  if (javascript_allowed_) {
    return;
  }
  // Set before the hook runs, so OnJavascriptAllowed() may already call script. Repeated calls
  // return above and do not run the hook again.
  javascript_allowed_ = true;
  OnJavascriptAllowed();
}

void WebUIMessageHandler::DisallowJavascript() {
  if (!javascript_allowed_) {
    return;
  }
  // Cleared before the hook, so a script call made from OnJavascriptDisallowed() would fail the
  // CHECK in CallJavascriptFunctionList().
  javascript_allowed_ = false;
  OnJavascriptDisallowed();
}

void WebUIMessageHandler::ResolveJavascriptCallback(
    const base::Value& callback_id,
    const base::Value& response) {
  // The boolean after the id tells the page the outcome: true here, false in
  // RejectJavascriptCallback().
  CallJavascriptFunction("cr.webUIResponse", callback_id.Clone(), true,
                         response.Clone());
}

void WebUIMessageHandler::RejectJavascriptCallback(
    const base::Value& callback_id,
    const base::Value& response) {
  CallJavascriptFunction("cr.webUIResponse", callback_id.Clone(), false,
                         response.Clone());
}

void WebUIMessageHandler::CallJavascriptFunctionList(std::string_view function,
                                                     base::Value::List args) {
  CHECK(javascript_allowed_) << "script call while disallowed: " << function;
  CHECK(web_ui_);
  web_ui_->CallJavascriptFunctionUnsafe(function, std::move(args));
}

}  // namespace content
