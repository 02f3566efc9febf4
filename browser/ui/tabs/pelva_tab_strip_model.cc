/*
 * Fixes the order of last use in mru_cycle_indices_ on the first step, then rotates that vector on
 * every step and activates its front. The vector doubles as the cycle's state: an empty one makes
 * the next step sort again.
 */
#include "browser/ui/tabs/pelva_tab_strip_model.h"

#include <algorithm>
#include <numeric>

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"

void PelvaTabStripModel::CycleEndWatcher::OnTabStripModelChanged(
    TabStripModel* tab_strip_model,
    const TabStripModelChange& change,
    const TabStripSelectionChange& selection) {
  // Activating a tab reports a selection-only change, so ending on those would stop the cycle at
  // each step. Other changes can leave the stored indices pointing at the wrong tabs.
  if (change.type() != TabStripModelChange::kSelectionOnly) {
    model_->StopMRUCycling();
  }
}

PelvaTabStripModel::PelvaTabStripModel(TabStripModelDelegate* delegate,
                                       Profile* profile)
    : TabStripModel(delegate, profile) {
  AddObserver(&cycle_end_watcher_);
}

PelvaTabStripModel::~PelvaTabStripModel() {
  // The watcher, a member, is destroyed before the base class that notifies it.
  RemoveObserver(&cycle_end_watcher_);
}

void PelvaTabStripModel::SelectRelativeTab(TabRelativeDirection direction,
                                           TabStripUserGestureDetails details) {
  if (empty()) {
    return;
  }
  if (!profile()->GetPrefs()->GetBoolean(kMRUCyclingEnabled)) {
    TabStripModel::SelectRelativeTab(direction, details);
    return;
  }
  if (mru_cycle_indices_.empty()) {
    Browser* browser = chrome::FindBrowserWithTab(GetWebContentsAt(0));
    if (!browser) {
      return;
    }
    mru_cycle_indices_.resize(count());
    std::iota(mru_cycle_indices_.begin(), mru_cycle_indices_.end(), 0);
    // Most recent first. Sorted once per cycle, because activating a tab makes it the most recent
    // and would reorder the list under the user.
    std::sort(mru_cycle_indices_.begin(), mru_cycle_indices_.end(),
              [this](int a, int b) {
                return GetWebContentsAt(a)->GetLastActiveTimeTicks() >
                       GetWebContentsAt(b)->GetLastActiveTimeTicks();
              });
    browser->window()->StartTabCycleMonitor();
  }
  // From {1, 3, 0, 2}, next gives {3, 0, 2, 1} and shows 3; previous gives {2, 1, 3, 0} and shows
  // 2.
  if (direction == TabRelativeDirection::kNext) {
    std::rotate(mru_cycle_indices_.begin(), mru_cycle_indices_.begin() + 1,
                mru_cycle_indices_.end());
  } else {
    std::rotate(mru_cycle_indices_.rbegin(), mru_cycle_indices_.rbegin() + 1,
                mru_cycle_indices_.rend());
  }
  ActivateTabAt(mru_cycle_indices_[0], details);
}
