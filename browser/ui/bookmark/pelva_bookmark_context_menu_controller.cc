/*
 * Adds one check item to the bookmark context menu and answers for it in the menu delegate's
 * methods. Each override handles its own command id and passes every other id to the base class.
 * The tick and the visibility are read from the preferences and the bookmark model on each query,
 * so the controller keeps no copy that could go stale.
 */
#include "browser/ui/bookmark/pelva_bookmark_context_menu_controller.h"

#include "base/check.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/pelva_menu_strings.h"
#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "components/bookmarks/browser/bookmark_model.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

// Lets the null check run inside the initializer list: browser_ is the first member, so a null
// browser stops here before prefs_ and bookmark_model_ are initialized through it.
Browser* CheckedBrowser(Browser* browser) {
  CHECK(browser);
  return browser;
}

}  // namespace

PelvaBookmarkContextMenuController::PelvaBookmarkContextMenuController(
    gfx::NativeWindow parent_window,
    BookmarkContextMenuControllerDelegate* delegate,
    Browser* browser,
    Profile* profile,
    BookmarkLaunchLocation opened_from,
    const std::vector<const bookmarks::BookmarkNode*>& selection)
    : BookmarkContextMenuController(parent_window,
                                    delegate,
                                    browser,
                                    profile,
                                    opened_from,
                                    selection),
      browser_(CheckedBrowser(browser)),
      prefs_(browser_->profile()->GetPrefs()),
      bookmark_model_(
          BookmarkModelFactory::GetForBrowserContext(browser_->profile())) {
  // The base constructor has finished by now, so this lands after the items it added.
  menu_model()->AddCheckItem(
      IDC_TOGGLE_ALL_BOOKMARKS_BUTTON,
      l10n_util::GetStringUTF16(IDS_PELVA_SHOW_ALL_BOOKMARKS_BUTTON));
}

PelvaBookmarkContextMenuController::~PelvaBookmarkContextMenuController() =
    default;

bool PelvaBookmarkContextMenuController::IsCommandIdChecked(
    int command_id) const {
  if (command_id == IDC_TOGGLE_ALL_BOOKMARKS_BUTTON) {
    return prefs_->GetBoolean(kShowAllBookmarksButton);
  }
  return BookmarkContextMenuController::IsCommandIdChecked(command_id);
}

bool PelvaBookmarkContextMenuController::IsCommandIdEnabled(
    int command_id) const {
  if (command_id == IDC_TOGGLE_ALL_BOOKMARKS_BUTTON) {
    // Answered without the base class, so the item does not depend on which bookmarks are
    // selected.
    return true;
  }
  return BookmarkContextMenuController::IsCommandIdEnabled(command_id);
}

bool PelvaBookmarkContextMenuController::IsCommandIdVisible(
    int command_id) const {
  if (command_id == IDC_TOGGLE_ALL_BOOKMARKS_BUTTON) {
    // Looks at direct children only; one empty subfolder is enough to show the item.
    return !bookmark_model_->other_node()->children().empty();
  }
  return BookmarkContextMenuController::IsCommandIdVisible(command_id);
}

void PelvaBookmarkContextMenuController::ExecuteCommand(int command_id,
                                                        int event_flags) {
  if (command_id == IDC_TOGGLE_ALL_BOOKMARKS_BUTTON) {
    pelva::ToggleAllBookmarksButton(browser_);
    // Returns so that the base class does not also receive an id that this class added.
    return;
  }
  BookmarkContextMenuController::ExecuteCommand(command_id, event_flags);
}
