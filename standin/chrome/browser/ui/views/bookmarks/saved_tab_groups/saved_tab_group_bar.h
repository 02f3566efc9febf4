// The bookmark bar's row of saved tab groups: its children are the group
// buttons and any other view its owner adds. It may have a leading view
// shown before the buttons, which may or may not be one of its children.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BAR_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BAR_H_

#include "ui/views/view.h"

class SavedTabGroupBar : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "SavedTabGroupBar",
      "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar",
      views::View)

 public:
  // Null when the bar has none. `view` outlives its use here.
  views::View* leading_view() const { return leading_view_; }
  void set_leading_view(views::View* view) { leading_view_ = view; }

 private:
  views::View* leading_view_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_SAVED_TAB_GROUPS_SAVED_TAB_GROUP_BAR_H_
