// One handler of an internal page's messages. The page's WebUI owns it; once
// added, it names the messages it takes in RegisterMessages():
//
//   web_ui()->RegisterMessageCallback("getThing", base::BindRepeating(
//       &ThingHandler::HandleGetThing, base::Unretained(this)));
//
// A handler answers the page only while script calls are allowed: the first
// AllowJavascript() allows them (and runs OnJavascriptAllowed()); a reload or
// navigation of the page disallows them (and runs OnJavascriptDisallowed()).
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_

#include <string_view>
#include <utility>

#include "base/values.h"

namespace content {

class WebUI;

class WebUIMessageHandler {
 public:
  WebUIMessageHandler() = default;
  WebUIMessageHandler(const WebUIMessageHandler&) = delete;
  WebUIMessageHandler& operator=(const WebUIMessageHandler&) = delete;
  virtual ~WebUIMessageHandler() = default;

  // Run once, when the handler is added to its WebUI.
  virtual void RegisterMessages() = 0;

 protected:
  // The WebUI that owns the handler; null until it is added.
  WebUI* web_ui() const { return web_ui_; }

  // Allows script calls; the first call after a disallow runs
  // OnJavascriptAllowed().
  void AllowJavascript();
  bool IsJavascriptAllowed() const { return javascript_allowed_; }
  // Disallows script calls; runs OnJavascriptDisallowed() when they were
  // allowed.
  void DisallowJavascript();
  virtual void OnJavascriptAllowed() {}
  virtual void OnJavascriptDisallowed() {}

  // Answers the page's request `callback_id` through "cr.webUIResponse".
  // REQUIRES: IsJavascriptAllowed() (checked).
  void ResolveJavascriptCallback(const base::Value& callback_id,
                                 const base::Value& response);
  void RejectJavascriptCallback(const base::Value& callback_id,
                                const base::Value& response);

  // The page's listeners of `event` get `values` through
  // "cr.webUIListenerCallback". REQUIRES: IsJavascriptAllowed() (checked).
  template <typename... Values>
  void FireWebUIListener(std::string_view event, Values&&... values) {
    CallJavascriptFunction("cr.webUIListenerCallback", base::Value(event),
                           std::forward<Values>(values)...);
  }

  // Calls the page's global `function` with `values`.
  // REQUIRES: IsJavascriptAllowed() (checked).
  template <typename... Values>
  void CallJavascriptFunction(std::string_view function, Values&&... values) {
    base::Value::List args;
    (args.Append(std::forward<Values>(values)), ...);
    CallJavascriptFunctionList(function, std::move(args));
  }

 private:
  friend class WebUI;
  void CallJavascriptFunctionList(std::string_view function,
                                  base::Value::List args);

  WebUI* web_ui_ = nullptr;
  bool javascript_allowed_ = false;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_
