/*
 * Bridges page messages to PrefsUtil and preference changes back to the page. Each message handler
 * checks its arguments and then calls AllowJavascript, which on the first accepted message leads
 * to OnJavascriptAllowed and starts the watch on the served keys. From then on OnPrefChanged sends
 * an event for a changed key, until OnJavascriptDisallowed drops the watch.
 */
#include "chrome/browser/extensions/api/settings_private/settings_private_message_handler.h"

#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "chrome/browser/profiles/profile.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_ui.h"

namespace extensions {

SettingsPrivateMessageHandler::SettingsPrivateMessageHandler(
    std::unique_ptr<PrefsUtil> prefs_util)
    : prefs_util_(std::move(prefs_util)) {}

SettingsPrivateMessageHandler::~SettingsPrivateMessageHandler() = default;

void SettingsPrivateMessageHandler::RegisterMessages() {
  // Unretained relies on the web UI, which owns this handler, not running the callbacks after the
  // handler is gone.
  web_ui()->RegisterMessageCallback(
      kSettingsPrivateGetPref,
      base::BindRepeating(&SettingsPrivateMessageHandler::HandleGetPref,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kSettingsPrivateSetPref,
      base::BindRepeating(&SettingsPrivateMessageHandler::HandleSetPref,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kSettingsPrivateGetAllPrefs,
      base::BindRepeating(&SettingsPrivateMessageHandler::HandleGetAllPrefs,
                          base::Unretained(this)));
}

void SettingsPrivateMessageHandler::OnJavascriptAllowed() {
  PrefService* prefs = prefs_util_->profile()->GetPrefs();
  // Pairs with the Reset in OnJavascriptDisallowed, so a page that is allowed again starts from an
  // empty registrar instead of adding a name twice.
  registrar_.Init(prefs);
  for (const auto& [name, type] : prefs_util_->GetAllowlistedKeys()) {
    // GetPref has no object for an unregistered name, so there would be nothing to send for it.
    if (prefs->FindPreference(name)) {
      registrar_.Add(
          name,
          base::BindRepeating(&SettingsPrivateMessageHandler::OnPrefChanged,
                              base::Unretained(this)));
    }
  }
}

void SettingsPrivateMessageHandler::OnJavascriptDisallowed() {
  registrar_.Reset();
}

void SettingsPrivateMessageHandler::HandleGetPref(
    const base::Value::List& args) {
  if (args.size() != 2 || !args[0].is_string() || !args[1].is_string()) {
    return;
  }
  AllowJavascript();
  if (std::optional<settings_api::PrefObject> pref =
          prefs_util_->GetPref(args[1].GetString())) {
    ResolveJavascriptCallback(args[0], base::Value(pref->ToValue()));
  } else {
    RejectJavascriptCallback(args[0], base::Value());
  }
}

void SettingsPrivateMessageHandler::HandleSetPref(
    const base::Value::List& args) {
  if (args.size() != 3 || !args[0].is_string() || !args[1].is_string()) {
    return;
  }
  // Comes before the write so that the registrar is already watching; otherwise a change made by
  // the page's first message would send no event.
  AllowJavascript();
  // The page learns only whether the write succeeded: an unknown key, a controlled preference and
  // a wrong type all resolve with false.
  const bool taken = prefs_util_->SetPref(args[1].GetString(), args[2]) ==
                     PrefsUtil::SetPrefResult::kSuccess;
  ResolveJavascriptCallback(args[0], base::Value(taken));
}

void SettingsPrivateMessageHandler::HandleGetAllPrefs(
    const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    return;
  }
  AllowJavascript();
  base::Value::List list;
  for (const settings_api::PrefObject& pref : prefs_util_->GetAllPrefs()) {
    list.Append(pref.ToValue());
  }
  ResolveJavascriptCallback(args[0], base::Value(std::move(list)));
}

void SettingsPrivateMessageHandler::OnPrefChanged(const std::string& name) {
  if (!IsJavascriptAllowed()) {
    return;
  }
  // Reads the preference again, so the event carries the value and control now in force.
  if (std::optional<settings_api::PrefObject> pref =
          prefs_util_->GetPref(name)) {
    FireWebUIListener(kSettingsPrivatePrefsChanged,
                      base::Value(base::Value::List().Append(pref->ToValue())));
  }
}

}  // namespace extensions
