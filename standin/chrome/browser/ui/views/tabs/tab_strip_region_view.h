// Where a browser window's tab strip is built: its controller over the
// window's model, its hover-card controller, then the strip from both. An
// embedder builds its own classes through the builder it installs. (The
// stand-in keeps the strip a child of the browser view; the region draws
// nothing around it.)
//
//   std::unique_ptr<TabStrip> strip = TabStripRegionView::BuildTabStrip(view);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_REGION_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_REGION_VIEW_H_

#include <memory>

class BrowserView;
class TabStrip;

class TabStripRegionView {
 public:
  // Builds `browser_view`'s strip; not yet in step with the model.
  using TabStripBuilder = std::unique_ptr<TabStrip> (*)(BrowserView*);
  // Null restores the platform's classes.
  static void SetTabStripBuilder(TabStripBuilder builder);

  // The strip of `browser_view`'s window, taken from its model.
  static std::unique_ptr<TabStrip> BuildTabStrip(BrowserView* browser_view);
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_REGION_VIEW_H_
