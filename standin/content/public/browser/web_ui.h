// The WebUI of an internal page's web contents: it owns the page's
// controller, made by the WebUI config of the page's URL.
//
//   content::WebUI web_ui(contents);
//   web_ui.SetController(config->CreateWebUIController(&web_ui, url));
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "base/values.h"
#include "content/public/browser/web_ui_controller.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace content {

class WebContents;

class WebUI {
 public:
  // What kind of internal page a URL shows: one key per kind, kNoWebUI for
  // none. Two URLs of one kind may share a process.
  using TypeID = const void*;
  static constexpr TypeID kNoWebUI = nullptr;

  // `contents` outlives the WebUI.
  explicit WebUI(WebContents* contents);
  WebUI(const WebUI&) = delete;
  WebUI& operator=(const WebUI&) = delete;
  ~WebUI();

  WebContents* GetWebContents() const { return contents_; }
  WebUIController* GetController() const { return controller_.get(); }
  void SetController(std::unique_ptr<WebUIController> controller);

  // The page's message handlers, each owned here and registered as it comes.
  using MessageCallback =
      base::RepeatingCallback<void(const base::Value::List&)>;
  void AddMessageHandler(std::unique_ptr<WebUIMessageHandler> handler);
  // The first callback registered for `message` takes it; later ones for
  // the same name are dropped.
  void RegisterMessageCallback(std::string_view message,
                               MessageCallback callback);
  // Runs the callback of `message` with `args`; false when none takes it.
  bool ProcessWebUIMessage(std::string_view message,
                           const base::Value::List& args);
  const std::vector<std::unique_ptr<WebUIMessageHandler>>&
  GetHandlersForTesting() const {
    return handlers_;
  }

  // The page's title in place of its document's; empty when not overridden.
  void OverrideTitle(const std::u16string& title) { overridden_title_ = title; }
  const std::u16string& GetOverriddenTitle() const { return overridden_title_; }

  // What the page's script is sent, in order: a global function and its
  // arguments (handlers' answers, listener events).
  struct JavascriptCall {
    std::string function;
    base::Value::List args;
  };
  void CallJavascriptFunctionUnsafe(std::string_view function,
                                    base::Value::List args);
  // The calls sent since the last take, oldest first.
  std::vector<JavascriptCall> TakeJavascriptCalls();
  // A reload or navigation of the page: no handler may call its script
  // until it allows script calls again.
  void DisallowJavascriptOnAllHandlers();

  // Lets the page's script reach the browser's typed interfaces.
  void EnableMojoBindings() { mojo_bindings_enabled_ = true; }
  bool mojo_bindings_enabled() const { return mojo_bindings_enabled_; }

 private:
  WebContents* const contents_;
  std::unique_ptr<WebUIController> controller_;
  std::vector<std::unique_ptr<WebUIMessageHandler>> handlers_;
  std::map<std::string, MessageCallback, std::less<>> message_callbacks_;
  std::u16string overridden_title_;
  bool mojo_bindings_enabled_ = false;
  std::vector<JavascriptCall> javascript_calls_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_H_
