// What a tab strip asks of the window behind it: its model and browser,
// and the tab's context menu.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_CONTROLLER_H_

#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/gfx/geometry/point.h"

class Browser;
class Tab;
class TabStrip;
class TabStripModel;

class TabStripController {
 public:
  virtual ~TabStripController() = default;

  // The strip takes its tabs from the model and hears of its changes.
  virtual void InitFromModel(TabStrip* tab_strip) = 0;
  virtual TabStripModel* GetModel() const = 0;
  // Null while the window goes.
  virtual Browser* GetBrowser() const = 0;
  // `point` in screen coordinates.
  virtual void ShowContextMenuForTab(Tab* tab,
                                     const gfx::Point& point,
                                     ui::mojom::MenuSourceType source_type) = 0;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_CONTROLLER_H_
