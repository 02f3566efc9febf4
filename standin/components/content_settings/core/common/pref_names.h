// Preference keys of the content-settings component.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PREF_NAMES_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PREF_NAMES_H_

namespace prefs {

// CookieControlsMode as an integer.
inline constexpr char kCookieControlsMode[] = "profile.cookie_controls_mode";

}  // namespace prefs

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_PREF_NAMES_H_
