// The views layer's bookmark context menu: it makes the controller that
// builds and answers the menu for a selection of bookmark nodes, and is the
// controller's delegate. An embedder puts its own controller in place of
// the platform's through SetControllerFactory(). No menu is drawn.
//
//   BookmarkContextMenu menu(window, browser, profile,
//                            BookmarkLaunchLocation::kAttachedBar, selection);
//   menu.controller()->menu_model()->GetItemCount();
//
// The browser and profile outlive the menu. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_CONTEXT_MENU_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_CONTEXT_MENU_H_

#include <memory>
#include <vector>

#include "chrome/browser/ui/bookmarks/bookmark_context_menu_controller.h"

class BookmarkContextMenu : public BookmarkContextMenuControllerDelegate {
 public:
  // Makes a controller with the arguments the platform's takes.
  using ControllerFactory = std::unique_ptr<BookmarkContextMenuController> (*)(
      gfx::NativeWindow parent_window,
      BookmarkContextMenuControllerDelegate* delegate,
      Browser* browser,
      Profile* profile,
      BookmarkLaunchLocation opened_from,
      const std::vector<const bookmarks::BookmarkNode*>& selection);
  // Null restores the platform's controller. REQUIRES: set on the main
  // thread before the first menu.
  static void SetControllerFactory(ControllerFactory factory);

  BookmarkContextMenu(
      gfx::NativeWindow parent_window,
      Browser* browser,
      Profile* profile,
      BookmarkLaunchLocation opened_from,
      const std::vector<const bookmarks::BookmarkNode*>& selection);
  BookmarkContextMenu(const BookmarkContextMenu&) = delete;
  BookmarkContextMenu& operator=(const BookmarkContextMenu&) = delete;
  ~BookmarkContextMenu() override;

  BookmarkContextMenuController* controller() const {
    return controller_.get();
  }
  // Whether the controller asked the menu to close.
  bool closed() const { return closed_; }

  // BookmarkContextMenuControllerDelegate:
  void CloseMenu() override;

 private:
  std::unique_ptr<BookmarkContextMenuController> controller_;
  bool closed_ = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_CONTEXT_MENU_H_
