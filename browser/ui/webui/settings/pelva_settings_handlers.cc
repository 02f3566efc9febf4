#include "browser/ui/webui/settings/pelva_settings_handlers.h"

#include "chrome/browser/browser_process.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

PelvaPrivacySettingsHandler::PelvaPrivacySettingsHandler() {
  local_state_change_registrar_.Init(g_browser_process->local_state());
}

PelvaPrivacySettingsHandler::~PelvaPrivacySettingsHandler() = default;

bool WidevineSettingsHandler::OptInChangedSinceStart() const {
  return g_browser_process->local_state()->GetBoolean(kWidevineOptedIn) !=
         was_widevine_opted_in_at_start_;
}
