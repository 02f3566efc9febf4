// The browser's settings page controller: the platform's sections, their
// handlers and load-time data, for the page's WebUI, and the page's "settings"
// data source, whose shell lists the sections. Embedders derive from it to
// add their own handlers.
//
//   web_ui->SetController(std::make_unique<SettingsPageUI>(web_ui));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_H_

#include "content/public/browser/web_ui_controller.h"

class SettingsPageUI : public content::WebUIController {
 public:
  // `web_ui` owns the controller. REQUIRES: the WebUI has web contents.
  explicit SettingsPageUI(content::WebUI* web_ui);
  ~SettingsPageUI() override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_PAGE_UI_H_
