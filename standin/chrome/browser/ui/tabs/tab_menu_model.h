// The menu that opens on a tab in the tab strip, for the tab that was
// clicked. Its items are the tab strip's context-menu commands
// (TabStripModel::ContextMenuCommand); the menu delegate asks the strip to
// enable and execute them. The stand-in builds two of the platform's items:
// muting the tab's site, when the tab shows an http or https address, and
// closing the other tabs, when the strip holds a tab outside the ones the
// command applies to.
//
//   TabMenuModel menu(&delegate, &tab_menu_delegate, tab_strip, index);
//
// `tab_strip` and both delegates outlive the menu. Threading: the UI
// thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_MENU_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_MENU_MODEL_H_

#include "ui/base/models/simple_menu_model.h"

class TabMenuModelDelegate;
class TabStripModel;

class TabMenuModel : public ui::SimpleMenuModel {
 public:
  // REQUIRES: `index` is a tab of `tab_strip`.
  TabMenuModel(ui::SimpleMenuModel::Delegate* delegate,
               TabMenuModelDelegate* tab_menu_model_delegate,
               TabStripModel* tab_strip,
               int index);
  TabMenuModel(const TabMenuModel&) = delete;
  TabMenuModel& operator=(const TabMenuModel&) = delete;
  virtual ~TabMenuModel();

 protected:
  TabMenuModelDelegate* tab_menu_model_delegate() const {
    return tab_menu_model_delegate_;
  }

 private:
  TabMenuModelDelegate* const tab_menu_model_delegate_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_MENU_MODEL_H_
