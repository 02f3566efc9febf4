/*
 * Lets the settings page read and change the Widevine opt-in, which is kept in local state and so
 * is shared by all profiles. The two questions share ResolveRequest(), which checks the arguments
 * and answers the page's callback. A pref observer reports changes from any source, so a page also
 * learns of those made elsewhere. Whether a restart is needed is worked out afresh each time from
 * the pref and the value given at construction.
 */
#include "browser/ui/webui/settings/widevine_settings_handler.h"

#include "base/functional/bind.h"
#include "browser/widevine/widevine_permission_request.h"
#include "chrome/browser/browser_process.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_ui.h"

WidevineSettingsHandler::WidevineSettingsHandler(
    bool was_widevine_opted_in_at_start)
    : was_widevine_opted_in_at_start_(was_widevine_opted_in_at_start) {}

WidevineSettingsHandler::~WidevineSettingsHandler() = default;

void WidevineSettingsHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      kGetRestartNeededMessage,
      base::BindRepeating(&WidevineSettingsHandler::HandleGetRestartNeeded,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kSetWidevineEnabledMessage,
      base::BindRepeating(&WidevineSettingsHandler::HandleSetWidevineEnabled,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kIsWidevineEnabledMessage,
      base::BindRepeating(&WidevineSettingsHandler::HandleIsWidevineEnabled,
                          base::Unretained(this)));
  // The registrar is a member and stops observing when it is destroyed, so the unretained pointer
  // below does not outlive the handler.
  local_state_change_registrar_.Init(g_browser_process->local_state());
  local_state_change_registrar_.Add(
      kWidevineOptedIn,
      base::BindRepeating(&WidevineSettingsHandler::OnWidevineEnabledChanged,
                          base::Unretained(this)));
}

bool WidevineSettingsHandler::IsOptedIn() const {
  return g_browser_process->local_state()->GetBoolean(kWidevineOptedIn);
}

bool WidevineSettingsHandler::OptInChangedSinceStart() const {
  // Started with the opt-in on, switching it off makes this true; switching it on again before a
  // restart makes it false.
  return IsOptedIn() != was_widevine_opted_in_at_start_;
}

void WidevineSettingsHandler::HandleGetRestartNeeded(
    const base::Value::List& args) {
  ResolveRequest(args, &WidevineSettingsHandler::OptInChangedSinceStart);
}

void WidevineSettingsHandler::HandleSetWidevineEnabled(
    const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_bool()) {
    return;
  }
  if (args[0].GetBool()) {
    // The pref is not written here when enabling; that path is left to EnableWidevineCdm().
    EnableWidevineCdm();
  } else if (IsOptedIn()) {
    // The module stays installed; it is not loaded after a relaunch.
    g_browser_process->local_state()->SetBoolean(kWidevineOptedIn, false);
  }
  AllowJavascript();
}

void WidevineSettingsHandler::HandleIsWidevineEnabled(
    const base::Value::List& args) {
  ResolveRequest(args, &WidevineSettingsHandler::IsOptedIn);
}

void WidevineSettingsHandler::ResolveRequest(const base::Value::List& args,
                                             Answer answer) {
  // The one argument is the page's callback id.
  if (args.size() != 1 || !args[0].is_string()) {
    return;
  }
  AllowJavascript();
  // `answer` is called only after the arguments have passed, so the page gets the value as it
  // stands at that moment.
  ResolveJavascriptCallback(args[0], base::Value((this->*answer)()));
}

void WidevineSettingsHandler::OnWidevineEnabledChanged() {
  // The pref can change before a page has sent its first message or after JavaScript was
  // disallowed, and firing an event then is not permitted.
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kWidevineEnabledChangedEvent, base::Value(IsOptedIn()));
  }
  // Asked again: the first event's listener may have reloaded the page.
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kNeedsRestartChangedEvent,
                      base::Value(OptInChangedSinceStart()));
  }
}
