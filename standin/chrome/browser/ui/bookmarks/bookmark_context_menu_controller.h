// Builds the context menu for a selection of bookmark nodes and answers
// for its commands. The stand-in builds the bookmark bar's platform items
// (open all, add page, add folder, the manager, always show the bar) and
// runs none of them: choosing one only asks the delegate to close the menu.
//
//   BookmarkContextMenuController controller(
//       window, delegate, browser, profile,
//       BookmarkLaunchLocation::kAttachedBar, selection);
//   ui::SimpleMenuModel* menu = controller.menu_model();
//
// The delegate, browser and profile outlive the controller. Threading:
// the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_CONTEXT_MENU_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_CONTEXT_MENU_CONTROLLER_H_

#include <memory>
#include <vector>

#include "ui/base/models/simple_menu_model.h"
#include "ui/gfx/native_widget_types.h"

class Browser;
class Profile;

namespace bookmarks {
class BookmarkNode;
}

// Where a bookmark was opened from.
enum class BookmarkLaunchLocation { kNone, kAttachedBar, kAppMenu };

class BookmarkContextMenuControllerDelegate {
 public:
  virtual ~BookmarkContextMenuControllerDelegate() = default;
  // The menu should close.
  virtual void CloseMenu() = 0;
};

class BookmarkContextMenuController : public ui::SimpleMenuModel::Delegate {
 public:
  BookmarkContextMenuController(
      gfx::NativeWindow parent_window,
      BookmarkContextMenuControllerDelegate* delegate,
      Browser* browser,
      Profile* profile,
      BookmarkLaunchLocation opened_from,
      const std::vector<const bookmarks::BookmarkNode*>& selection);
  BookmarkContextMenuController(const BookmarkContextMenuController&) = delete;
  BookmarkContextMenuController& operator=(
      const BookmarkContextMenuController&) = delete;
  ~BookmarkContextMenuController() override;

  ui::SimpleMenuModel* menu_model() { return menu_model_.get(); }

  // ui::SimpleMenuModel::Delegate:
  void ExecuteCommand(int command_id, int event_flags) override;

 private:
  BookmarkContextMenuControllerDelegate* const delegate_;
  std::unique_ptr<ui::SimpleMenuModel> menu_model_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_CONTEXT_MENU_CONTROLLER_H_
