/*
 * Serves the settings page's theme and new tab choices from two preference stores: the theme lives
 * in the browser-wide local state, the new tab choices in the profile. Getter messages carry one
 * callback id and are resolved at once, while the theme setter writes the preference and sends no
 * direct answer. Preference observers report changes as listener events, wherever the change came
 * from. Events are dropped until a valid message has allowed script.
 */
#include "browser/ui/webui/settings/pelva_appearance_handler.h"

#include "base/functional/bind.h"
#include "base/logging.h"
#include "browser/new_tab/new_tab_shows_options.h"
#include "browser/themes/pelva_dark_mode_utils.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"

namespace {

constexpr char kInvalidInput[] = "Invalid input";

// The size is tested first, so args[0] is not read from an empty list. Extra arguments are refused
// too: ["cb", 1] is logged and gets no answer.
bool IsOneCallbackId(const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    LOG(ERROR) << kInvalidInput;
    return false;
  }
  return true;
}

}  // namespace

// The local state can be watched from here on, but the profile has to wait for RegisterMessages
// because web_ui() is not set during construction.
PelvaAppearanceHandler::PelvaAppearanceHandler() {
  local_state_change_registrar_.Init(g_browser_process->local_state());
  // The registrar is a member and removes its observers when destroyed, so the unretained pointer
  // is not used after the handler is gone.
  local_state_change_registrar_.Add(
      kPelvaDarkMode,
      base::BindRepeating(&PelvaAppearanceHandler::OnPelvaDarkModeChanged,
                          base::Unretained(this)));
}

PelvaAppearanceHandler::~PelvaAppearanceHandler() = default;

void PelvaAppearanceHandler::RegisterMessages() {
  profile_ = Profile::FromBrowserContext(
      web_ui()->GetWebContents()->GetBrowserContext());
  // A registrar needs its preference service before the first Add.
  profile_state_change_registrar_.Init(profile_->GetPrefs());
  // One callback serves the three preferences because it works out the flag afresh, whichever of
  // them changed.
  for (const char* pref :
       {kNewTabPageShowsOptions, prefs::kHomePageIsNewTabPage,
        prefs::kHomePage}) {
    profile_state_change_registrar_.Add(
        pref,
        base::BindRepeating(&PelvaAppearanceHandler::OnNewTabPreferencesChanged,
                            base::Unretained(this)));
  }
  web_ui()->RegisterMessageCallback(
      kSetPelvaThemeTypeMessage,
      base::BindRepeating(&PelvaAppearanceHandler::SetPelvaThemeType,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kGetPelvaThemeTypeMessage,
      base::BindRepeating(&PelvaAppearanceHandler::GetPelvaThemeType,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kGetNewTabShowsOptionsListMessage,
      base::BindRepeating(&PelvaAppearanceHandler::GetNewTabShowsOptionsList,
                          base::Unretained(this)));
  web_ui()->RegisterMessageCallback(
      kShouldShowNewTabDashboardSettingsMessage,
      base::BindRepeating(
          &PelvaAppearanceHandler::ShouldShowNewTabDashboardSettings,
          base::Unretained(this)));
}

void PelvaAppearanceHandler::SetPelvaThemeType(const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_int()) {
    LOG(ERROR) << kInvalidInput;
    return;
  }
  // Allowed before the write, because the write notifies OnPelvaDarkModeChanged at once. In the
  // other order, the page's first message would lose its own change event.
  AllowJavascript();
  // Stored as given: the page offers only the three types.
  g_browser_process->local_state()->SetInteger(kPelvaDarkMode,
                                               args[0].GetInt());
}

void PelvaAppearanceHandler::GetPelvaThemeType(const base::Value::List& args) {
  if (!IsOneCallbackId(args)) {
    return;
  }
  AllowJavascript();
  // The value comes from the dark mode utility rather than from the raw preference, so a
  // command-line switch can make it differ from what SetPelvaThemeType stored.
  ResolveJavascriptCallback(args[0],
                            base::Value(pelva_dark_mode::GetPelvaDarkModeType()));
}

void PelvaAppearanceHandler::GetNewTabShowsOptionsList(
    const base::Value::List& args) {
  if (!IsOneCallbackId(args)) {
    return;
  }
  AllowJavascript();
  ResolveJavascriptCallback(args[0],
                            base::Value(pelva::GetNewTabShowsOptions(profile_)));
}

void PelvaAppearanceHandler::ShouldShowNewTabDashboardSettings(
    const base::Value::List& args) {
  if (!IsOneCallbackId(args)) {
    return;
  }
  AllowJavascript();
  ResolveJavascriptCallback(args[0], base::Value(IsNewTabDashboardShown()));
}

// Needs profile_, so it may run only after RegisterMessages. The blank page is settled first and
// answers false whatever the home page is; the remaining choices are left to NewTabShowsDashboard.
bool PelvaAppearanceHandler::IsNewTabDashboardShown() const {
  if (profile_->GetPrefs()->GetInteger(kNewTabPageShowsOptions) ==
      static_cast<int>(pelva::NewTabPageShowsOptions::kBlankpage)) {
    return false;
  }
  return pelva::NewTabShowsDashboard(profile_);
}

void PelvaAppearanceHandler::OnPelvaDarkModeChanged() {
  if (IsJavascriptAllowed()) {
    // Sends the effective type, the same value that GetPelvaThemeType would return, so the page
    // can treat both alike.
    FireWebUIListener(kPelvaThemeTypeChangedEvent,
                      base::Value(pelva_dark_mode::GetPelvaDarkModeType()));
  }
}

// The flag is sent without comparing it to the previous one, so the page may receive the same
// value twice in a row.
void PelvaAppearanceHandler::OnNewTabPreferencesChanged() {
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kShowNewTabDashboardSettingsChangedEvent,
                      base::Value(IsNewTabDashboardShown()));
  }
}
