// Message ids of the platform's localized texts used by the stand-in.

#ifndef STANDIN_CHROME_GRIT_GENERATED_RESOURCES_H_
#define STANDIN_CHROME_GRIT_GENERATED_RESOURCES_H_

// The importer list's entry for a bookmarks HTML file.
inline constexpr int IDS_IMPORT_FROM_BOOKMARKS_HTML_FILE = 10601;

// The About page's update failure, "$1" the updater's status number.
inline constexpr int IDS_UPGRADE_ERROR = 10701;
// The heading above the updater's own error text on the About page.
inline constexpr int IDS_UPGRADE_ERROR_DETAILS = 10702;

// The tab menu's items, and its labels for reopening what was closed.
inline constexpr int IDS_TAB_CXMENU_CLOSEOTHERTABS = 10801;
inline constexpr int IDS_TAB_CXMENU_SOUND_MUTE_SITE = 10802;
inline constexpr int IDS_REOPEN_TAB = 10803;
inline constexpr int IDS_RESTORE_WINDOW = 10804;

// The application menu's labels that the embedder reuses.
inline constexpr int IDS_SHOW_DOWNLOADS = 284;
inline constexpr int IDS_DEV_TOOLS = 295;
inline constexpr int IDS_ABOUT = 302;
inline constexpr int IDS_HELP_PAGE = 303;
inline constexpr int IDS_HELP_MENU = 305;
inline constexpr int IDS_OPEN_GUEST_PROFILE = 8905;
inline constexpr int IDS_ADD_NEW_PROFILE = 8906;

// The toolbar's star: bookmark the tab, or edit the tab's bookmark.
inline constexpr int IDS_TOOLTIP_STAR = 273;
inline constexpr int IDS_TOOLTIP_STARRED = 2052;

// The message box that recommends relaunching into a downloaded update; the
// message names the product.
inline constexpr int IDS_PRODUCT_NAME = 1091;
inline constexpr int IDS_UPDATE_RECOMMENDED_DIALOG_TITLE = 1271;
inline constexpr int IDS_UPDATE_RECOMMENDED = 1272;
inline constexpr int IDS_RELAUNCH_AND_UPDATE = 1273;
inline constexpr int IDS_NOT_NOW = 39772;

// What a screen reader calls an infobar, and its close button's tooltip.
inline constexpr int IDS_ACCNAME_INFOBAR = 12248;
inline constexpr int IDS_ACCNAME_CLOSE = 321;

#endif  // STANDIN_CHROME_GRIT_GENERATED_RESOURCES_H_
