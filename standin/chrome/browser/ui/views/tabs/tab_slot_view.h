// A view that takes a slot in the tab strip: a tab or a group's header. It
// may belong to a tab group.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_SLOT_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_SLOT_VIEW_H_

#include <optional>

#include "components/tab_groups/tab_group_id.h"
#include "ui/views/view.h"

class TabSlotView : public views::View {
  VIEWS_METADATA_DECLARED_IN("TabSlotView",
                             "chrome/browser/ui/views/tabs/tab_slot_view",
                             views::View)

 public:
  enum class ViewType { kTab, kTabGroupHeader };

  virtual ViewType GetTabSlotViewType() const = 0;

  const std::optional<tab_groups::TabGroupId>& group() const { return group_; }
  virtual void set_group(std::optional<tab_groups::TabGroupId> group) {
    group_ = group;
  }

 private:
  std::optional<tab_groups::TabGroupId> group_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_SLOT_VIEW_H_
