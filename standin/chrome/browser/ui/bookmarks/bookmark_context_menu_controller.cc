/*
 * Fills a context menu with a fixed set of bookmark items and answers a chosen one by asking its
 * delegate to close the menu. The menu model is built with this controller as its own delegate,
 * which is how choices reach ExecuteCommand().
 */
#include "chrome/browser/ui/bookmarks/bookmark_context_menu_controller.h"

#include "chrome/app/chrome_command_ids.h"

// The controller owns the model and the model points back at the controller, so a pointer from
// menu_model() is good for the controller's lifetime and no longer.
BookmarkContextMenuController::BookmarkContextMenuController(
    gfx::NativeWindow parent_window,
    BookmarkContextMenuControllerDelegate* delegate,
    Browser* browser,
    Profile* profile,
    BookmarkLaunchLocation opened_from,
    const std::vector<const bookmarks::BookmarkNode*>& selection)
    : delegate_(delegate),
      menu_model_(std::make_unique<ui::SimpleMenuModel>(this)) {
  menu_model_->AddItem(IDC_BOOKMARK_BAR_OPEN_ALL, u"Open all bookmarks");
  menu_model_->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_->AddItem(IDC_BOOKMARK_BAR_ADD_NEW_BOOKMARK, u"Add page...");
  menu_model_->AddItem(IDC_BOOKMARK_BAR_NEW_FOLDER, u"Add folder...");
  menu_model_->AddSeparator(ui::NORMAL_SEPARATOR);
  menu_model_->AddItem(IDC_BOOKMARK_MANAGER, u"Bookmark manager");
  menu_model_->AddCheckItem(IDC_BOOKMARK_BAR_ALWAYS_SHOW,
                            u"Show bookmarks bar");
}

BookmarkContextMenuController::~BookmarkContextMenuController() = default;

void BookmarkContextMenuController::ExecuteCommand(int command_id,
                                                   int event_flags) {
  // The delegate may be null; the command then has no effect.
  if (delegate_) {
    delegate_->CloseMenu();
  }
}
