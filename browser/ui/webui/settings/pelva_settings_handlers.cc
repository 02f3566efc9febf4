#include "browser/ui/webui/settings/pelva_settings_handlers.h"

#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

PelvaPrivacySettingsHandler::PelvaPrivacySettingsHandler() {
  local_state_change_registrar_.Init(g_browser_process->local_state());
}

PelvaPrivacySettingsHandler::~PelvaPrivacySettingsHandler() {
  local_state_change_registrar_.RemoveAll();
}

void PelvaPrivacySettingsHandler::RegisterMessages() {
  profile_ = Profile::FromBrowserContext(
      web_ui()->GetWebContents()->GetBrowserContext());
}
