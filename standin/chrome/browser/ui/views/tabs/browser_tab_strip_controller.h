// The tab strip's controller in a browser window: it keeps the strip's tab
// views in step with the window's tab strip model (insertions, removals,
// moves, data, groups and the active tab) and answers for the window.
//
//   auto controller = std::make_unique<BrowserTabStripController>(
//       browser->tab_strip_model(), browser_view);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_BROWSER_TAB_STRIP_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_BROWSER_TAB_STRIP_CONTROLLER_H_

#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "chrome/browser/ui/views/tabs/tab_strip_controller.h"

class BrowserView;

namespace ui {
class Accelerator;
}

class BrowserTabStripController : public TabStripController,
                                  public TabStripModelObserver {
 public:
  // `model` and `browser_view` outlive the controller.
  BrowserTabStripController(TabStripModel* model, BrowserView* browser_view);
  BrowserTabStripController(const BrowserTabStripController&) = delete;
  BrowserTabStripController& operator=(const BrowserTabStripController&) =
      delete;
  ~BrowserTabStripController() override;

  TabStrip* tabstrip() const { return tabstrip_; }
  BrowserView* browser_view() const { return browser_view_; }
  TabStripModel* model() const { return model_; }

  // The window's shortcut of the tab menu's `command_id`; false for none.
  bool GetContextMenuAccelerator(int command_id,
                                 ui::Accelerator* accelerator) const;

  // TabStripController:
  void InitFromModel(TabStrip* tab_strip) override;
  TabStripModel* GetModel() const override;
  Browser* GetBrowser() const override;
  // The platform's own tab menu is not stood in: nothing is shown.
  void ShowContextMenuForTab(Tab* tab,
                             const gfx::Point& point,
                             ui::mojom::MenuSourceType source_type) override;

  // TabStripModelObserver:
  void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                              const TabStripModelChange& change,
                              const TabStripSelectionChange& selection) override;
  void TabChangedAt(content::WebContents* contents,
                    int index,
                    TabChangeType change_type) override;
  void TabPinnedStateChanged(TabStripModel* tab_strip_model,
                             content::WebContents* contents,
                             int index) override;
  void TabGroupedStateChanged(std::optional<tab_groups::TabGroupId> group,
                              content::WebContents* contents,
                              int index) override;
  void OnTabGroupChanged(const TabGroupChange& change) override;

 private:
  // The strip's tab at `index` takes the model's data.
  void UpdateTab(int index);

  TabStripModel* const model_;
  BrowserView* const browser_view_;
  TabStrip* tabstrip_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_BROWSER_TAB_STRIP_CONTROLLER_H_
