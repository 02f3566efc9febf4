// The message handlers of the settings sections the system adds, in the
// least form the settings page needs to hold them; each section's messages
// come with that section. The page's WebUI owns each handler.
//
//   web_ui->AddMessageHandler(std::make_unique<PelvaAppearanceHandler>());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_HANDLERS_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_HANDLERS_H_

#include "browser/ui/webui/settings/pelva_appearance_handler.h"
#include "browser/ui/webui/settings/pelva_default_palisar_handler.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/prefs/pref_change_registrar.h"
#include "content/public/browser/web_ui_message_handler.h"

// The privacy section: it takes no message; its registrar on local state
// watches nothing yet and is emptied with the handler.
class PelvaPrivacySettingsHandler : public settings::SettingsPageUIHandler {
 public:
  PelvaPrivacySettingsHandler();
  ~PelvaPrivacySettingsHandler() override;

  void RegisterMessages() override {}

  const PrefChangeRegistrar& local_state_change_registrar() const {
    return local_state_change_registrar_;
  }

 private:
  void OnJavascriptAllowed() override {}
  void OnJavascriptDisallowed() override {}

  PrefChangeRegistrar local_state_change_registrar_;
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_HANDLERS_H_
