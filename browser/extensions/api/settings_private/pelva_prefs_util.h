// The settings page's preference interface with the system's keys: the
// platform's allowlist plus the system's own entries, and the cookie
// controls mode shown as enforced while the default Palisar cookie control
// blocks all cookies (the page's cross-site switch could not loosen that).
//
//   web_ui->AddMessageHandler(
//       std::make_unique<extensions::SettingsPrivateMessageHandler>(
//           std::make_unique<PelvaPrefsUtil>(profile)));
//
// Threading: the UI thread; the allowlist is built on first use, unlocked,
// and kept for the life of the process.

#ifndef BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PELVA_PREFS_UTIL_H_
#define BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PELVA_PREFS_UTIL_H_

#include <optional>
#include <string>

#include "chrome/browser/extensions/api/settings_private/prefs_util.h"

class PelvaPrefsUtil : public extensions::PrefsUtil {
 public:
  using extensions::PrefsUtil::PrefsUtil;

  // extensions::PrefsUtil:
  const TypedPrefMap& GetAllowlistedKeys() override;
  std::optional<extensions::settings_api::PrefObject> GetPref(
      const std::string& name) override;
};

#endif  // BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_PELVA_PREFS_UTIL_H_
