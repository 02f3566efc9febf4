// The platform's tab strip delegate of a window.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_TAB_STRIP_MODEL_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_TAB_STRIP_MODEL_DELEGATE_H_

#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"

namespace chrome {

class BrowserTabStripModelDelegate : public TabStripModelDelegate {
 public:
  // `browser` outlives the delegate.
  explicit BrowserTabStripModelDelegate(Browser* browser);
  ~BrowserTabStripModelDelegate() override;

  // TabStripModelDelegate:
  Browser* GetBrowser() override;
  // Any tab may move, in a normal window.
  bool CanMoveTabsToWindow(const std::vector<int>& indices) override;
  void MoveGroupToNewWindow(const tab_groups::TabGroupId& group) override;
  // Kept by the profile's tab-restore service.
  void CreateHistoricalTab(content::WebContents* contents) override;
  void AddTabAt(const GURL& url,
                int index,
                bool foreground,
                std::optional<tab_groups::TabGroupId> group) override;

 protected:
  Browser* browser() const { return browser_; }

 private:
  Browser* const browser_;
};

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_TAB_STRIP_MODEL_DELEGATE_H_
