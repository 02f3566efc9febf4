/*
 * Refuses a move that includes a pinned tab while sharing is on; with sharing off the platform
 * decides.
 */
#include "browser/ui/tabs/pelva_tab_strip_model_delegate.h"

#include "base/check.h"
#include "browser/ui/tabs/features.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

bool PelvaTabStripModelDelegate::CanMoveTabsToWindow(
    const std::vector<int>& indices) {
  if (!tabs::features::IsSharedPinnedTabsOn(browser()->profile())) {
    return BrowserTabStripModelDelegate::CanMoveTabsToWindow(indices);
  }
  TabStripModel* model = browser()->tab_strip_model();
  // Pinned tabs lead the strip: with one pinned, index 0 is refused and 1 passes. An empty list
  // passes.
  const int pinned = model->IndexOfFirstNonPinnedTab();
  for (int index : indices) {
    CHECK(model->ContainsIndex(index));
    if (index < pinned) {
      return false;
    }
  }
  return true;
}
