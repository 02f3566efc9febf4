// Resource ids of the system's settings sections; the files are listed in
// browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_RESOURCES_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_RESOURCES_H_

inline constexpr int IDR_PELVA_SETTINGS_FILTERS_SECTION_JS = 59426;
inline constexpr int IDR_PELVA_SETTINGS_SYNC_SECTION_JS = 59427;
inline constexpr int IDR_PELVA_SETTINGS_WIDEVINE_SECTION_JS = 59428;
inline constexpr int IDR_PELVA_SETTINGS_DOCK_SECTION_JS = 59429;

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_RESOURCES_H_
