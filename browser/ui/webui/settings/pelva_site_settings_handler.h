// The site-settings section with the system's rule for Palisar exceptions:
// they are per site, so a pattern with a wildcard is refused for them.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<PelvaSiteSettingsHandler>(profile));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SITE_SETTINGS_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SITE_SETTINGS_HANDLER_H_

#include "base/values.h"
#include "chrome/browser/ui/webui/settings/site_settings_handler.h"

// Why a wildcard pattern cannot be a Palisar exception.
inline constexpr int IDS_SETTINGS_PALISAR_WILDCARD_PATTERN_NOT_ALLOWED = 60054;

class PelvaSiteSettingsHandler : public settings::SiteSettingsHandler {
 public:
  explicit PelvaSiteSettingsHandler(Profile* profile);
  ~PelvaSiteSettingsHandler() override;

  // content::WebUIMessageHandler: "isPatternValidForType" first, so that
  // it takes the message before the platform's registration.
  void RegisterMessages() override;

 private:
  void IsPatternValidForType(const base::Value::List& args);
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SITE_SETTINGS_HANDLER_H_
