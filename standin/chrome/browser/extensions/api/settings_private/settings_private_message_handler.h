// The settings page's preference messages over a PrefsUtil:
// "settingsPrivate.getPref" (callback id, key) resolves with the key's
// object or rejects with null; "settingsPrivate.setPref" (callback id, key,
// value) resolves with whether the write was taken;
// "settingsPrivate.getAllPrefs" (callback id) resolves with every object.
// While the page may be called, each change of a served key goes out as the
// event "prefs-changed" with a list of its object.
//
//   web_ui->AddMessageHandler(
//       std::make_unique<extensions::SettingsPrivateMessageHandler>(
//           std::make_unique<extensions::PrefsUtil>(profile)));
//
// A message whose arguments have the wrong count or kinds does nothing.
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_MESSAGE_HANDLER_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_MESSAGE_HANDLER_H_

#include <memory>
#include <string>

#include "base/values.h"
#include "chrome/browser/extensions/api/settings_private/prefs_util.h"
#include "components/prefs/pref_change_registrar.h"
#include "content/public/browser/web_ui_message_handler.h"

namespace extensions {

inline constexpr char kSettingsPrivateGetPref[] = "settingsPrivate.getPref";
inline constexpr char kSettingsPrivateSetPref[] = "settingsPrivate.setPref";
inline constexpr char kSettingsPrivateGetAllPrefs[] =
    "settingsPrivate.getAllPrefs";
inline constexpr char kSettingsPrivatePrefsChanged[] = "prefs-changed";

class SettingsPrivateMessageHandler : public content::WebUIMessageHandler {
 public:
  explicit SettingsPrivateMessageHandler(
      std::unique_ptr<PrefsUtil> prefs_util);
  SettingsPrivateMessageHandler(const SettingsPrivateMessageHandler&) = delete;
  SettingsPrivateMessageHandler& operator=(
      const SettingsPrivateMessageHandler&) = delete;
  ~SettingsPrivateMessageHandler() override;

  void RegisterMessages() override;
  void OnJavascriptAllowed() override;
  void OnJavascriptDisallowed() override;

 private:
  void HandleGetPref(const base::Value::List& args);
  void HandleSetPref(const base::Value::List& args);
  void HandleGetAllPrefs(const base::Value::List& args);
  void OnPrefChanged(const std::string& name);

  const std::unique_ptr<PrefsUtil> prefs_util_;
  PrefChangeRegistrar registrar_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_MESSAGE_HANDLER_H_
