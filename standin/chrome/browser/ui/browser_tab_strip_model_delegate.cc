/*
 * Carries out for one window what its tab strip asks of its surroundings: moving a group into a
 * window of its own, recording a closed tab for later restoring, and opening a tab. The requests
 * go through the stored browser pointer, which leads to the strip, the profile and the closing
 * state. Nothing else is kept between calls, so each call sees the window as it is at that moment.
 */
#include "chrome/browser/ui/browser_tab_strip_model_delegate.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "content/public/browser/web_contents.h"
#include "components/sessions/core/tab_restore_service.h"

namespace chrome {

BrowserTabStripModelDelegate::BrowserTabStripModelDelegate(Browser* browser)
    : browser_(browser) {}

BrowserTabStripModelDelegate::~BrowserTabStripModelDelegate() = default;

Browser* BrowserTabStripModelDelegate::GetBrowser() {
  return browser_;
}

bool BrowserTabStripModelDelegate::CanMoveTabsToWindow(
    const std::vector<int>& indices) {
  return browser_->is_type_normal();
}

void BrowserTabStripModelDelegate::MoveGroupToNewWindow(
    const tab_groups::TabGroupId& group) {
  TabStripModel* source = browser_->tab_strip_model();
  const std::vector<tab_groups::TabGroupId> groups = source->ListTabGroups();
  // An unknown group returns before a window is created, so no empty window is left behind.
  if (std::find(groups.begin(), groups.end(), group) == groups.end()) {
    return;
  }
  // Taken first: the group is gone once its last tab left.
  const tab_groups::TabGroupVisualData visuals =
      source->GetTabGroupVisualData(group);
  std::vector<std::unique_ptr<content::WebContents>> moved;
  // Runs from the end, because a detached tab shifts only the indexes above it. Inserting at the
  // front restores the order: for a group at 1 and 2, tab 2 leaves first, then tab 1, and `moved`
  // holds them as 1, 2.
  for (int index = source->count() - 1; index >= 0; --index) {
    if (source->GetTabGroupForTab(index) == group) {
      moved.insert(moved.begin(),
                   source->DetachWebContentsAtForInsertion(index));
    }
  }
  Browser* target = Browser::Create(
      Browser::CreateParams(Browser::TYPE_NORMAL, browser_->profile(),
                            /*user_gesture=*/true));
  TabStripModel* strip = target->tab_strip_model();
  std::vector<int> indices;
  // Only the first tab is activated, as `indices` is still empty when its flag is chosen.
  for (auto& contents : moved) {
    indices.push_back(strip->InsertWebContentsAt(
        -1, std::move(contents), indices.empty() ? ADD_ACTIVE : ADD_NONE));
  }
  strip->ChangeTabGroupVisuals(strip->AddToNewGroup(indices), visuals);
}

void BrowserTabStripModelDelegate::CreateHistoricalTab(
    content::WebContents* contents) {
  // A closing window's tabs are kept as its window entry.
  if (!browser_->is_type_normal() ||
      browser_->unload_controller()->closing_started()) {
    return;
  }
  // A null service means that the tab is not recorded.
  if (sessions::TabRestoreService* service =
          TabRestoreServiceFactory::GetForProfile(browser_->profile())) {
    service->CreateHistoricalTab(contents);
  }
}

void BrowserTabStripModelDelegate::AddTabAt(
    const GURL& url,
    int index,
    bool foreground,
    std::optional<tab_groups::TabGroupId> group) {
  chrome::AddTabAt(browser_, url, index, foreground, group);
}

}  // namespace chrome
