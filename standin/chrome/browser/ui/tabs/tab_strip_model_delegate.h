// What a tab strip asks of the window that owns it: whether tabs may leave
// for another window, and keeping a closed tab for reopening.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_DELEGATE_H_

#include <optional>
#include <vector>

#include "components/tab_groups/tab_group_id.h"

class Browser;
class GURL;

namespace content {
class WebContents;
}

class TabStripModelDelegate {
 public:
  virtual ~TabStripModelDelegate() = default;

  // The window whose strip this is; null for a strip without one.
  virtual Browser* GetBrowser() = 0;
  // Whether the tabs at `indices` may be moved to another window.
  virtual bool CanMoveTabsToWindow(const std::vector<int>& indices) = 0;
  // A new normal window of the same profile receives the tabs of `group`,
  // in their order and in the group.
  virtual void MoveGroupToNewWindow(const tab_groups::TabGroupId& group) = 0;
  // `contents` is closing with CLOSE_CREATE_HISTORICAL_TAB.
  virtual void CreateHistoricalTab(content::WebContents* contents) = 0;

  // A new tab loading `url` (the new tab page when empty) at `index` (-1
  // for the end), in front when `foreground`, in `group`. Nothing for a
  // strip without a window.
  virtual void AddTabAt(const GURL& url,
                        int index,
                        bool foreground,
                        std::optional<tab_groups::TabGroupId> group) {}
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_DELEGATE_H_
