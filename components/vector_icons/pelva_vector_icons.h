// The system's own vector icons.
//
// Threading: constants only.

#ifndef COMPONENTS_VECTOR_ICONS_PELVA_VECTOR_ICONS_H_
#define COMPONENTS_VECTOR_ICONS_PELVA_VECTOR_ICONS_H_

#include "ui/gfx/vector_icon_types.h"

// The Kivren assistant's new-tab entry.
inline constexpr gfx::VectorIcon kKivrenWindowTabNewIcon{
    "kivren_window_tab_new"};

// The menu icon set.
inline constexpr gfx::VectorIcon kTivraWindowTabNewIcon{"tivra_window_tab_new"};
// Being inline, a constant here is one object with one address however many source files include
// this header. Being constexpr, it is ready before any code runs, so other static data may refer
// to it.
inline constexpr gfx::VectorIcon kTivraWindowTabPrivateIcon{
    "tivra_window_tab_private"};
inline constexpr gfx::VectorIcon kTivraBrowserAddIcon{"tivra_browser_add"};
// The string is the constant's name in snake case, without the leading k and the final Icon:
// kTivraCloseIcon holds "tivra_close". Nothing in the language ties the two together, so renaming
// one means changing the other by hand.
inline constexpr gfx::VectorIcon kTivraCloseIcon{"tivra_close"};
inline constexpr gfx::VectorIcon kTivraEditBoxIcon{"tivra_edit_box"};
inline constexpr gfx::VectorIcon kTivraLaunchIcon{"tivra_launch"};
inline constexpr gfx::VectorIcon kTivraLinkNormalIcon{"tivra_link_normal"};
// Four entries in this set have a bookmark name, and their strings differ: browser_bookmark_add,
// browser_bookmark_plural, window_bookmark and product_bookmarks, each after the "tivra_" prefix.
inline constexpr gfx::VectorIcon kTivraBrowserBookmarkAddIcon{
    "tivra_browser_bookmark_add"};
inline constexpr gfx::VectorIcon kTivraBrowserBookmarkPluralIcon{
    "tivra_browser_bookmark_plural"};
inline constexpr gfx::VectorIcon kTivraPrintIcon{"tivra_print"};
// Distinct from kTivraDownloadIcon further down: this one holds "tivra_file_download", that one
// "tivra_download".
inline constexpr gfx::VectorIcon kTivraFileDownloadIcon{"tivra_file_download"};
inline constexpr gfx::VectorIcon kTivraSmartphoneLaptopIcon{
    "tivra_smartphone_laptop"};
inline constexpr gfx::VectorIcon kTivraQrCodeIcon{"tivra_qr_code"};
inline constexpr gfx::VectorIcon kTivraScreenshotIcon{"tivra_screenshot"};
inline constexpr gfx::VectorIcon kTivraKeyIcon{"tivra_key"};
inline constexpr gfx::VectorIcon kTivraCreditCardIcon{"tivra_credit_card"};
inline constexpr gfx::VectorIcon kTivraLocationOnIcon{"tivra_location_on"};
inline constexpr gfx::VectorIcon kTivraUserCircleIcon{"tivra_user_circle"};
inline constexpr gfx::VectorIcon kTivraUserAddIcon{"tivra_user_add"};
inline constexpr gfx::VectorIcon kTivraCopyIcon{"tivra_copy"};
inline constexpr gfx::VectorIcon kTivraClipboardIcon{"tivra_clipboard"};
// The shortest of three search names; kTivraFileSearchIcon and kTivraSearchZoomInIcon hold strings
// of their own.
inline constexpr gfx::VectorIcon kTivraSearchIcon{"tivra_search"};
inline constexpr gfx::VectorIcon kTivraShareWindowsIcon{"tivra_share_windows"};
inline constexpr gfx::VectorIcon kTivraCodeIcon{"tivra_code"};
inline constexpr gfx::VectorIcon kTivraHistoryIcon{"tivra_history"};
inline constexpr gfx::VectorIcon kTivraWindowBookmarkIcon{
    "tivra_window_bookmark"};
inline constexpr gfx::VectorIcon kTivraDownloadIcon{"tivra_download"};
inline constexpr gfx::VectorIcon kTivraTrashIcon{"tivra_trash"};
inline constexpr gfx::VectorIcon kTivraImportArrowIcon{"tivra_import_arrow"};
inline constexpr gfx::VectorIcon kTivraSettingsIcon{"tivra_settings"};
// Just the last Icon is dropped in the string; the one inside the name stays, giving
// "tivra_pelva_icon_monochrome".
inline constexpr gfx::VectorIcon kTivraPelvaIconMonochromeIcon{
    "tivra_pelva_icon_monochrome"};
inline constexpr gfx::VectorIcon kTivraHelpOutlineIcon{"tivra_help_outline"};
inline constexpr gfx::VectorIcon kTivraBrowserExtensionsIcon{
    "tivra_browser_extensions"};
inline constexpr gfx::VectorIcon kTivraRocketIcon{"tivra_rocket"};
inline constexpr gfx::VectorIcon kTivraPwaInstallIcon{"tivra_pwa_install"};
inline constexpr gfx::VectorIcon kTivraNetworkSpeedFastIcon{
    "tivra_network_speed_fast"};
inline constexpr gfx::VectorIcon kTivraReadingListAddIcon{
    "tivra_reading_list_add"};
// Differs from the entry above by the missing "_add", so a mix-up of the two still compiles.
inline constexpr gfx::VectorIcon kTivraReadingListIcon{"tivra_reading_list"};
inline constexpr gfx::VectorIcon kTivraProductBookmarksIcon{
    "tivra_product_bookmarks"};
inline constexpr gfx::VectorIcon kTivraWindowBinaryCodeIcon{
    "tivra_window_binary_code"};
inline constexpr gfx::VectorIcon kTivraProductSyncIcon{"tivra_product_sync"};
inline constexpr gfx::VectorIcon kTivraWarningTriangleOutlineIcon{
    "tivra_warning_triangle_outline"};
inline constexpr gfx::VectorIcon kTivraWindowScrewdriverIcon{
    "tivra_window_screwdriver"};
inline constexpr gfx::VectorIcon kTivraFileSearchIcon{"tivra_file_search"};
inline constexpr gfx::VectorIcon kTivraSearchZoomInIcon{"tivra_search_zoom_in"};

// The toolbar's bookmark star: plain, and filled for a bookmarked page.
inline constexpr gfx::VectorIcon kStarChromeRefreshOldIcon{
    "star_chrome_refresh_old"};
// The filled star. "active" follows "star" in both the constant and its string, not the end of the
// name.
inline constexpr gfx::VectorIcon kStarActiveChromeRefreshOldIcon{
    "star_active_chrome_refresh_old"};
// The extensions menu's pin.
inline constexpr gfx::VectorIcon kTivraPinIcon{"tivra_pin"};
// The picture-in-picture window's track buttons.
inline constexpr gfx::VectorIcon kTivraPreviousOutlineIcon{
    "tivra_previous_outline"};
// These constants sit in the global namespace, so an including file cannot define another global
// variable under one of their names.
inline constexpr gfx::VectorIcon kTivraNextOutlineIcon{"tivra_next_outline"};

#endif  // COMPONENTS_VECTOR_ICONS_PELVA_VECTOR_ICONS_H_
