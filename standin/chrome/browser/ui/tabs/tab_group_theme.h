// The colour ids tab groups are drawn in.
//
//   ui::ColorId id = GetTabGroupBookmarkColorId(group.color(), active);
//
// Threading: any.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_GROUP_THEME_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_GROUP_THEME_H_

#include "chrome/browser/ui/color/chrome_color_id.h"
#include "components/tab_groups/tab_group_visual_data.h"

// A saved group's colour on the bookmark bar, for a window painted active
// or inactive.
inline ui::ColorId GetTabGroupBookmarkColorId(
    tab_groups::TabGroupColorId color,
    bool frame_active) {
  return kColorTabGroupBookmarkBarFirst + 2 * static_cast<int>(color) +
         (frame_active ? 0 : 1);
}

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_GROUP_THEME_H_
