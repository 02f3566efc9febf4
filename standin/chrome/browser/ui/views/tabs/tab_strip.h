// A window's strip of tabs, as the headless views show it: a view of its
// window. The tabs themselves live in the window's TabStripModel.
//
//   auto* strip = parent->AddChildView(std::make_unique<TabStrip>(browser));
//
// `browser` outlives the strip. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_

#include "ui/views/view.h"

class Browser;

class TabStrip : public views::View {
  VIEWS_METADATA_DECLARED_IN("TabStrip",
                             "chrome/browser/ui/views/tabs/tab_strip",
                             views::View)

 public:
  explicit TabStrip(Browser* browser) : browser_(browser) {}
  TabStrip(const TabStrip&) = delete;
  TabStrip& operator=(const TabStrip&) = delete;

  Browser* browser() const { return browser_; }

 private:
  Browser* const browser_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_STRIP_H_
