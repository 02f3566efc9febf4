// The bookmark context menu with one more item at its end: a check item
// that shows or hides the bookmark bar's all-bookmarks button. It is shown
// only while the other-bookmarks folder holds something (that is what the
// button opens).
//
//   PelvaBookmarkContextMenuController controller(
//       window, delegate, browser, profile, opened_from, selection);
//
// The browser, its profile and the delegate outlive the controller.
// Threading: the UI thread.

#ifndef BROWSER_UI_BOOKMARK_PELVA_BOOKMARK_CONTEXT_MENU_CONTROLLER_H_
#define BROWSER_UI_BOOKMARK_PELVA_BOOKMARK_CONTEXT_MENU_CONTROLLER_H_

#include <vector>

#include "chrome/browser/ui/bookmarks/bookmark_context_menu_controller.h"

class PrefService;

namespace bookmarks {
class BookmarkModel;
}

class PelvaBookmarkContextMenuController
    : public BookmarkContextMenuController {
 public:
  // REQUIRES: `browser` is not null.
  PelvaBookmarkContextMenuController(
      gfx::NativeWindow parent_window,
      BookmarkContextMenuControllerDelegate* delegate,
      Browser* browser,
      Profile* profile,
      BookmarkLaunchLocation opened_from,
      const std::vector<const bookmarks::BookmarkNode*>& selection);
  ~PelvaBookmarkContextMenuController() override;

  // ui::SimpleMenuModel::Delegate:
  bool IsCommandIdChecked(int command_id) const override;
  bool IsCommandIdEnabled(int command_id) const override;
  bool IsCommandIdVisible(int command_id) const override;
  void ExecuteCommand(int command_id, int event_flags) override;

 private:
  Browser* const browser_;
  PrefService* const prefs_;
  bookmarks::BookmarkModel* const bookmark_model_;
};

#endif  // BROWSER_UI_BOOKMARK_PELVA_BOOKMARK_CONTEXT_MENU_CONTROLLER_H_
