// The tab strip's controller in the system's windows: a right-clicked tab
// shows the system's tab menu (PelvaTabContextMenuContents), which the
// controller keeps until the next one or its own end.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_BROWSER_TAB_STRIP_CONTROLLER_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_BROWSER_TAB_STRIP_CONTROLLER_H_

#include <memory>

#include "chrome/browser/ui/views/tabs/browser_tab_strip_controller.h"

class PelvaTabContextMenuContents;

class PelvaBrowserTabStripController : public BrowserTabStripController {
 public:
  PelvaBrowserTabStripController(TabStripModel* model,
                                 BrowserView* browser_view);
  ~PelvaBrowserTabStripController() override;

  // Null before the first menu.
  PelvaTabContextMenuContents* context_menu_contents() const {
    return context_menu_contents_.get();
  }

  // BrowserTabStripController: nothing for a tab that is not in the model
  // (closing); otherwise a new menu replaces the last.
  void ShowContextMenuForTab(Tab* tab,
                             const gfx::Point& point,
                             ui::mojom::MenuSourceType source_type) override;

 private:
  std::unique_ptr<PelvaTabContextMenuContents> context_menu_contents_;
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_BROWSER_TAB_STRIP_CONTROLLER_H_
