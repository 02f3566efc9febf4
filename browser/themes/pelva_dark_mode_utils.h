// The browser's dark-mode type: 0 follows the system, 1 dark, 2 light. The
// switch "dark-mode" wins over the stored local-state choice
// "pelva.dark_mode".
//
//   SetPelvaDarkModeType("Dark");
//   GetPelvaDarkModeType();  // 1
//
// Threading: the UI thread; REQUIRES: the browser process with local state.

#ifndef BROWSER_THEMES_PELVA_DARK_MODE_UTILS_H_
#define BROWSER_THEMES_PELVA_DARK_MODE_UTILS_H_

#include <string_view>

namespace pelva_dark_mode {

inline constexpr char kDarkModeSwitch[] = "dark-mode";

enum PelvaDarkModeType {
  kSameAsSystem = 0,
  kDark = 1,
  kLight = 2,
};

// The switch "dark-mode" when given ("dark" 1, "light" 2 in any letter case,
// 0 for another value), else the stored "pelva.dark_mode" as it is.
int GetPelvaDarkModeType();
// "Dark" stores 1, "Light" 2, anything else 0.
void SetPelvaDarkModeType(std::string_view theme_type);

// The type in effect, kDark or kLight: the switch "dark-mode" when it says
// "dark" or "light" (in any letter case); else a non-zero stored
// "pelva.dark_mode"; else the native UI theme's colour scheme. A switch
// with another value is passed over as if it were absent.
int GetActivePelvaDarkModeType();

}  // namespace pelva_dark_mode

#endif  // BROWSER_THEMES_PELVA_DARK_MODE_UTILS_H_
