// Message ids of the shared-pinned-tab placeholder; the English texts are
// listed in browser/CMakeLists.txt for the resource pack.

#ifndef BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_RESOURCES_H_
#define BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_RESOURCES_H_

inline constexpr int IDS_SHARED_PINNED_TAB_DUMMY_VIEW_TITLE = 59273;
inline constexpr int IDS_SHARED_PINNED_TAB_DUMMY_VIEW_DESCRIPTION = 59274;

#endif  // BROWSER_UI_VIEWS_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_RESOURCES_H_
