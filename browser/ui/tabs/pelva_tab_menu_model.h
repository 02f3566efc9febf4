// The tab menu with the system's five items: mute or unmute the tabs the
// menu applies to, reopen the last closed tab or window, bookmark all tabs,
// bring the profile's tabs into this window and close duplicate tabs. The
// labels are fixed when the menu is built. The tab strip enables and runs
// the items (pelva_tab_strip_context_menu.h).
//
//   PelvaTabMenuModel menu(&delegate, &tab_menu_delegate, tab_strip, index);
//
// `tab_strip` and both delegates outlive the menu. Threading: the UI
// thread.

#ifndef BROWSER_UI_TABS_PELVA_TAB_MENU_MODEL_H_
#define BROWSER_UI_TABS_PELVA_TAB_MENU_MODEL_H_

#include <vector>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/ui/tabs/tab_menu_model.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

namespace content {
class WebContents;
}

namespace sessions {
class TabRestoreService;
}

// The system's tab-menu commands, numbered after the platform's.
enum PelvaTabMenuCommand {
  CommandReopenClosed = TabStripModel::CommandLast,
  CommandBookmarkAllTabs,
  CommandToggleSelectedTabsMuted,
  CommandBringAllTabsHere,
  CommandCloseDuplicateTabs,
};

// Whether every tab at `indices` is muted (true for none).
bool AreAllTabsMuted(const TabStripModel& tab_strip,
                     const std::vector<int>& indices);

class PelvaTabMenuModel : public TabMenuModel {
 public:
  // REQUIRES: `index` is a tab of `tab_strip`, whose window is listed.
  PelvaTabMenuModel(ui::SimpleMenuModel::Delegate* delegate,
                    TabMenuModelDelegate* tab_menu_model_delegate,
                    TabStripModel* tab_strip,
                    int index);
  ~PelvaTabMenuModel() override;

 private:
  void Build(TabStripModel* tab_strip, int index);
  // Before the platform's item `before`, or at the end without it.
  void InsertBefore(int before, int command_id, std::u16string label);

  raw_ptr<content::WebContents> web_contents_;
  // Null for a profile without one.
  raw_ptr<sessions::TabRestoreService> restore_service_;
  bool all_muted_ = false;
};

#endif  // BROWSER_UI_TABS_PELVA_TAB_MENU_MODEL_H_
