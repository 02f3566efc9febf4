// A button of the bookmark bar's saved tab groups bar: one saved group.
// Nothing is drawn; its width is its preferred width.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BUTTON_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BUTTON_H_

#include "ui/views/view.h"

class SavedTabGroupButton : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "SavedTabGroupButton",
      "chrome/browser/ui/views/bookmarks/saved_tab_groups/"
      "saved_tab_group_button",
      views::View)
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BUTTON_H_
