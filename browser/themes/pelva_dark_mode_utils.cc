/*
 * Works out the dark-mode type from three sources in order: the command-line switch, the integer
 * in local state, and the native theme. One getter reports the choice and may answer "same as
 * system"; the other goes on to ask the theme. The setter writes local state only, so a switch on
 * the command line still outranks what it stores.
 */
#include "browser/themes/pelva_dark_mode_utils.h"

#include <string>

#include "base/check.h"
#include "base/command_line.h"
#include "base/strings/string_util.h"
#include "chrome/browser/browser_process.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/native_theme/native_theme.h"

namespace pelva_dark_mode {

namespace {

// The settings page's names of the types.
int TypeFromName(std::string_view name) {
  // Compared exactly, unlike the switch: "dark" matches neither name and ends as 0.
  if (name == "Dark") {
    return kDark;
  }
  if (name == "Light") {
    return kLight;
  }
  return kSameAsSystem;
}

// The switch's values: "dark" or "light" in any letter case; anything else
// follows the system.
int TypeFromSwitch(std::string_view value) {
  const std::string lower = base::ToLowerASCII(value);
  return lower == "dark" ? kDark : lower == "light" ? kLight : kSameAsSystem;
}

}  // namespace

int GetPelvaDarkModeType() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  // The switch's presence alone decides here: with "dim" given and 1 stored the answer is 0, and
  // local state is not even read.
  if (command_line.HasSwitch(kDarkModeSwitch)) {
    return TypeFromSwitch(command_line.GetSwitchValueASCII(kDarkModeSwitch));
  }
  CHECK(g_browser_process && g_browser_process->local_state());
  return g_browser_process->local_state()->GetInteger(kPelvaDarkMode);
}

int GetActivePelvaDarkModeType() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (command_line.HasSwitch(kDarkModeSwitch)) {
    const std::string value =
        base::ToLowerASCII(command_line.GetSwitchValueASCII(kDarkModeSwitch));
    // No else branch: a value such as "dim" falls out of the block to the stored choice, so with 1
    // stored the answer is 1, where GetPelvaDarkModeType() says 0.
    if (value == "dark") {
      return kDark;
    }
    if (value == "light") {
      return kLight;
    }
  }
  CHECK(g_browser_process && g_browser_process->local_state());
  const int stored = g_browser_process->local_state()->GetInteger(kPelvaDarkMode);
  if (stored != kSameAsSystem) {
    return stored;
  }
  return ui::NativeTheme::GetInstanceForNativeUi()->GetPreferredColorScheme() ==
                 ui::NativeTheme::PreferredColorScheme::kDark
             ? kDark
             : kLight;
}

void SetPelvaDarkModeType(std::string_view theme_type) {
  CHECK(g_browser_process && g_browser_process->local_state());
  g_browser_process->local_state()->SetInteger(kPelvaDarkMode,
                                               TypeFromName(theme_type));
}

}  // namespace pelva_dark_mode
