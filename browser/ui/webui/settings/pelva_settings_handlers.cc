/*
 * Ties the privacy handler's registrar to browser-wide local state, so g_browser_process must
 * exist before one is constructed.
 */
#include "browser/ui/webui/settings/pelva_settings_handlers.h"

#include "chrome/browser/browser_process.h"
#include "components/prefs/pref_service.h"

PelvaPrivacySettingsHandler::PelvaPrivacySettingsHandler() {
  local_state_change_registrar_.Init(g_browser_process->local_state());
}

PelvaPrivacySettingsHandler::~PelvaPrivacySettingsHandler() = default;
