// One handler of an internal page's messages. The page's WebUI owns it; once
// added, it names the messages it takes in RegisterMessages():
//
//   web_ui()->RegisterMessageCallback("getThing", base::BindRepeating(
//       &ThingHandler::HandleGetThing, base::Unretained(this)));
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_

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

 private:
  friend class WebUI;
  WebUI* web_ui_ = nullptr;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_MESSAGE_HANDLER_H_
