// The base of the settings page's message handlers: a settings section
// starts following what it shows when the page may be called, and stops on
// a reload or navigation, so each handler says what it does at both.
//
//   class SectionHandler : public settings::SettingsPageUIHandler {
//     void OnJavascriptAllowed() override { observation_.Observe(model_); }
//     void OnJavascriptDisallowed() override { observation_.Reset(); }
//   };
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_HANDLER_H_

#include "content/public/browser/web_ui_message_handler.h"

namespace settings {

class SettingsPageUIHandler : public content::WebUIMessageHandler {
 public:
  SettingsPageUIHandler() = default;
  SettingsPageUIHandler(const SettingsPageUIHandler&) = delete;
  SettingsPageUIHandler& operator=(const SettingsPageUIHandler&) = delete;
  ~SettingsPageUIHandler() override = default;

 protected:
  void OnJavascriptAllowed() override = 0;
  void OnJavascriptDisallowed() override = 0;
};

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_HANDLER_H_
