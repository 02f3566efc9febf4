// Message ids of the system's own labels in the application and bookmark
// menus; the English texts are listed in browser/CMakeLists.txt for the
// resource pack.

#ifndef BROWSER_UI_PELVA_MENU_STRINGS_H_
#define BROWSER_UI_PELVA_MENU_STRINGS_H_

inline constexpr int IDS_PELVA_SHOW_ALL_BOOKMARKS_BUTTON = 59191;
inline constexpr int IDS_PELVA_REPORT_PROBLEM = 59194;
inline constexpr int IDS_PELVA_SYNC_SETUP = 59196;

#endif  // BROWSER_UI_PELVA_MENU_STRINGS_H_
