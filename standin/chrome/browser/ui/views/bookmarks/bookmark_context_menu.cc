/*
 * Connects a bookmark context menu to its controller, which comes from the embedder's factory if
 * one is set and otherwise is the platform's own.
 */
#include "chrome/browser/ui/views/bookmarks/bookmark_context_menu.h"

namespace {

// Shared by all menus and read once in each constructor, so changing it leaves existing menus with
// the controller they have.
BookmarkContextMenu::ControllerFactory g_controller_factory = nullptr;

}  // namespace

// static
void BookmarkContextMenu::SetControllerFactory(ControllerFactory factory) {
  g_controller_factory = factory;
}

// The controller receives `this` as its delegate while the menu is still being constructed. It may
// keep the pointer, but should not call CloseMenu() from its own constructor, because closed_ is
// initialised after controller_.
BookmarkContextMenu::BookmarkContextMenu(
    gfx::NativeWindow parent_window,
    Browser* browser,
    Profile* profile,
    BookmarkLaunchLocation opened_from,
    const std::vector<const bookmarks::BookmarkNode*>& selection)
    : controller_(
          g_controller_factory
              ? g_controller_factory(parent_window,
                                     this,
                                     browser,
                                     profile,
                                     opened_from,
                                     selection)
              : std::make_unique<BookmarkContextMenuController>(parent_window,
                                                                this,
                                                                browser,
                                                                profile,
                                                                opened_from,
                                                                selection)) {}

BookmarkContextMenu::~BookmarkContextMenu() = default;

void BookmarkContextMenu::CloseMenu() {
  // Only records the request; the controller stays alive until the menu is destroyed.
  closed_ = true;
}
