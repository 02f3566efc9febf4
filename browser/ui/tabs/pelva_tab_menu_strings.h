// Message ids of the tab menu's own labels; the English texts are listed in
// browser/CMakeLists.txt for the resource pack. The mute labels are plural
// messages over the number of tabs.

#ifndef BROWSER_UI_TABS_PELVA_TAB_MENU_STRINGS_H_
#define BROWSER_UI_TABS_PELVA_TAB_MENU_STRINGS_H_

inline constexpr int IDS_PELVA_TAB_CXMENU_MUTE_TABS = 41351;
inline constexpr int IDS_PELVA_TAB_CXMENU_UNMUTE_TABS = 41352;
inline constexpr int IDS_PELVA_TAB_CXMENU_BOOKMARK_ALL_TABS = 41353;
inline constexpr int IDS_PELVA_TAB_CXMENU_BRING_ALL_TABS_HERE = 41354;
inline constexpr int IDS_PELVA_TAB_CXMENU_CLOSE_DUPLICATE_TABS = 41355;

#endif  // BROWSER_UI_TABS_PELVA_TAB_MENU_STRINGS_H_
