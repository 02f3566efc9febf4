// The message handlers of the settings sections the system adds, in the
// least form the settings page needs to hold them; each section's messages
// come with that section. The page's WebUI owns each handler.
//
//   web_ui->AddMessageHandler(std::make_unique<PelvaAppearanceHandler>());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_HANDLERS_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_HANDLERS_H_

#include "components/prefs/pref_change_registrar.h"
#include "content/public/browser/web_ui_message_handler.h"

// The privacy section: it follows local-state preferences.
class PelvaPrivacySettingsHandler : public content::WebUIMessageHandler {
 public:
  PelvaPrivacySettingsHandler();
  ~PelvaPrivacySettingsHandler() override;

  void RegisterMessages() override {}

  const PrefChangeRegistrar& local_state_change_registrar() const {
    return local_state_change_registrar_;
  }

 private:
  PrefChangeRegistrar local_state_change_registrar_;
};

// The default Palisar settings.
class PelvaDefaultPalisarHandler : public content::WebUIMessageHandler {
 public:
  void RegisterMessages() override {}
};

// Appearance and new tab page options.
class PelvaAppearanceHandler : public content::WebUIMessageHandler {
 public:
  void RegisterMessages() override {}
};

// Setting up the sync chain.
class PelvaSyncHandler : public content::WebUIMessageHandler {
 public:
  void RegisterMessages() override {}
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_HANDLERS_H_
