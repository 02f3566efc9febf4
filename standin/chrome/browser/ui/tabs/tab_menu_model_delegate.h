// What the tab menu asks of its window beyond the tab strip. The stand-in's
// menu asks nothing yet; the tab strip view passes one.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_MENU_MODEL_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_MENU_MODEL_DELEGATE_H_

class TabMenuModelDelegate {
 public:
  virtual ~TabMenuModelDelegate() = default;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_MENU_MODEL_DELEGATE_H_
