// The settings section of the browser's colour theme (same as the system,
// dark or light) and of what a new tab shows.
//
//   web_ui->AddMessageHandler(std::make_unique<PelvaAppearanceHandler>());
//
// Threading: the UI thread. REQUIRES: the browser process's local state.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_APPEARANCE_HANDLER_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_APPEARANCE_HANDLER_H_

#include "base/values.h"
#include "chrome/browser/ui/webui/settings/settings_page_ui_handler.h"
#include "components/prefs/pref_change_registrar.h"

class Profile;

inline constexpr char kSetPelvaThemeTypeMessage[] = "setPelvaThemeType";
inline constexpr char kGetPelvaThemeTypeMessage[] = "getPelvaThemeType";
inline constexpr char kGetNewTabShowsOptionsListMessage[] =
    "getNewTabShowsOptionsList";
inline constexpr char kShouldShowNewTabDashboardSettingsMessage[] =
    "shouldShowNewTabDashboardSettings";
inline constexpr char kPelvaThemeTypeChangedEvent[] =
    "pelva-theme-type-changed";
inline constexpr char kShowNewTabDashboardSettingsChangedEvent[] =
    "show-new-tab-dashboard-settings-changed";

class PelvaAppearanceHandler : public settings::SettingsPageUIHandler {
 public:
  PelvaAppearanceHandler();
  ~PelvaAppearanceHandler() override;

  // content::WebUIMessageHandler:
  void RegisterMessages() override;

 private:
  // settings::SettingsPageUIHandler:
  void OnJavascriptAllowed() override {}
  void OnJavascriptDisallowed() override {}

  void SetPelvaThemeType(const base::Value::List& args);
  void GetPelvaThemeType(const base::Value::List& args);
  void GetNewTabShowsOptionsList(const base::Value::List& args);
  void ShouldShowNewTabDashboardSettings(const base::Value::List& args);

  void OnPelvaDarkModeChanged();
  void OnNewTabPreferencesChanged();
  // Whether the page offers the new tab page's own settings.
  bool IsNewTabDashboardShown() const;

  Profile* profile_ = nullptr;
  PrefChangeRegistrar local_state_change_registrar_;
  PrefChangeRegistrar profile_state_change_registrar_;
};

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_APPEARANCE_HANDLER_H_
