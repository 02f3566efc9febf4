// Resource ids of the settings page's shell, served by its "settings"
// source.

#ifndef STANDIN_CHROME_GRIT_SETTINGS_RESOURCES_H_
#define STANDIN_CHROME_GRIT_SETTINGS_RESOURCES_H_

inline constexpr int IDR_SETTINGS_SETTINGS_HTML = 12901;
inline constexpr int IDR_SETTINGS_SETTINGS_JS = 12902;

#endif  // STANDIN_CHROME_GRIT_SETTINGS_RESOURCES_H_
