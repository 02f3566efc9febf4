// The settings page's default-browser section: the page asks whether the
// browser opens web addresses ("requestDefaultBrowserState", answered with
// "isDefault", "canBeDefault", "isDisabledByPolicy" and "isUnknownError")
// and asks to become the default ("setAsDefaultBrowser", then the state
// again as "browser-default-state-changed").
//
//   web_ui->AddMessageHandler(
//       std::make_unique<settings::DefaultBrowserHandler>());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_DEFAULT_BROWSER_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_DEFAULT_BROWSER_HANDLER_H_

#include "base/memory/weak_ptr.h"
#include "base/values.h"
#include "chrome/browser/shell_integration.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace settings {

inline constexpr char kRequestDefaultBrowserStateMessage[] =
    "requestDefaultBrowserState";
inline constexpr char kSetAsDefaultBrowserMessage[] = "setAsDefaultBrowser";
inline constexpr char kBrowserDefaultStateChanged[] =
    "browser-default-state-changed";

class DefaultBrowserHandler : public content::WebUIMessageHandler {
 public:
  DefaultBrowserHandler();
  DefaultBrowserHandler(const DefaultBrowserHandler&) = delete;
  DefaultBrowserHandler& operator=(const DefaultBrowserHandler&) = delete;
  ~DefaultBrowserHandler() override;

  void RegisterMessages() override;

 private:
  void HandleRequestDefaultBrowserState(const base::Value::List& args);
  void HandleSetAsDefaultBrowser(const base::Value::List& args);
  void Check(base::Value callback_id);
  void OnDefaultBrowserState(base::Value callback_id,
                             shell_integration::DefaultWebClientState state,
                             const std::u16string& name);

  base::WeakPtrFactory<DefaultBrowserHandler> weak_factory_{this};
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_DEFAULT_BROWSER_HANDLER_H_
