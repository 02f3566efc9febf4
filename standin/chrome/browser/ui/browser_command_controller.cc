/*
 * Keeps a window's commands by id in a CommandUpdaterImpl and runs them against the window's tab
 * strip. Queries, state updates and observer registration forward to that updater, while both
 * execute calls meet in ExecuteCommandWithDisposition(), which records the request, checks it and
 * then acts. The strip notifications are empty here, so enabled states change only through
 * UpdateCommandEnabled() or a subclass.
 */
#include "chrome/browser/ui/browser_command_controller.h"

#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "url/gurl.h"

namespace chrome {

BrowserCommandController::BrowserCommandController(Browser* browser)
    : browser_(browser) {
  // The strip is used at once, so the window must have created it before it makes this controller.
  browser_->tab_strip_model()->AddObserver(this);
  command_updater_.UpdateCommandEnabled(IDC_NEW_TAB, true);
  command_updater_.UpdateCommandEnabled(IDC_CLOSE_TAB, true);
}

BrowserCommandController::~BrowserCommandController() = default;

bool BrowserCommandController::SupportsCommand(int id) const {
  return command_updater_.SupportsCommand(id);
}

bool BrowserCommandController::IsCommandEnabled(int id) const {
  return command_updater_.IsCommandEnabled(id);
}

bool BrowserCommandController::ExecuteCommand(int id,
                                              base::TimeTicks time_stamp) {
  return ExecuteCommandWithDisposition(id, WindowOpenDisposition::CURRENT_TAB,
                                       time_stamp);
}

bool BrowserCommandController::ExecuteCommandWithDisposition(
    int id,
    WindowOpenDisposition disposition,
    base::TimeTicks time_stamp) {
  // Recorded before the checks, so a refused command also shows up in last_executed_for_testing().
  last_executed_ = ExecutedCommand{id, disposition};
  // Both checks are virtual calls, so a subclass's answers decide whether the command runs.
  if (!SupportsCommand(id) || !IsCommandEnabled(id)) {
    return false;
  }
  switch (id) {
    case IDC_NEW_TAB:
      // The disposition plays no part: even CURRENT_TAB gives a new foreground tab at the end, and
      // the empty URL becomes the new tab page in AddTabAt().
      AddTabAt(browser_, GURL(), /*index=*/-1, /*foreground=*/true);
      break;
    case IDC_CLOSE_TAB:
      // A strip without an active tab closes nothing, yet the command still counts as executed.
      if (TabStripModel* model = browser_->tab_strip_model();
          model->active_index() != TabStripModel::kNoTab) {
        model->CloseWebContentsAt(
            model->active_index(),
            TabCloseTypes::CLOSE_USER_GESTURE |
                TabCloseTypes::CLOSE_CREATE_HISTORICAL_TAB);
      }
      break;
    default:
      // The platform's other commands are not stood in.
      break;
  }
  // True means the id was supported and enabled, not that a tab changed; an id enabled later
  // through UpdateCommandEnabled() reaches the default case and also ends here.
  return true;
}

void BrowserCommandController::AddCommandObserver(int id,
                                                  CommandObserver* observer) {
  command_updater_.AddCommandObserver(id, observer);
}

void BrowserCommandController::RemoveCommandObserver(
    int id,
    CommandObserver* observer) {
  command_updater_.RemoveCommandObserver(id, observer);
}

void BrowserCommandController::RemoveCommandObserver(
    CommandObserver* observer) {
  command_updater_.RemoveCommandObserver(observer);
}

bool BrowserCommandController::UpdateCommandEnabled(int id, bool state) {
  return command_updater_.UpdateCommandEnabled(id, state);
}

// The platform's states of these notifications are not stood in.
void BrowserCommandController::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {}

void BrowserCommandController::TabChangedAt(content::WebContents* contents,
                                            int index,
                                            TabChangeType change_type) {}

void BrowserCommandController::TabPinnedStateChanged(
    TabStripModel* tab_strip_model,
    content::WebContents* contents,
    int index) {}

void BrowserCommandController::TabGroupedStateChanged(
    std::optional<tab_groups::TabGroupId> group,
    content::WebContents* contents,
    int index) {}

}  // namespace chrome
