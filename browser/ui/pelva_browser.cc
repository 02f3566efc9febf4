/*
 * Changes what a window does as its tabs go away. An emptied strip either takes the base class's
 * path or gets a new tab, and a strip left with pinned tabs alone may close the window. Both
 * follow-ups run as posted tasks, after the current tab strip call has returned, and do nothing if
 * the window is gone by then.
 */
#include "browser/ui/pelva_browser.h"

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "browser/ui/tabs/features.h"
#include "chrome/browser/lifetime/browser_close_manager.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

PelvaBrowser::PelvaBrowser(const CreateParams& params) : Browser(params) {}

PelvaBrowser::~PelvaBrowser() = default;

void PelvaBrowser::TabStripEmpty() {
  // Windows of other types also take the base path, so only a normal window is refilled.
  if (unload_controller()->is_closing() || !is_type_normal() ||
      close_when_emptied_) {
    Browser::TabStripEmpty();
    return;
  }
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<PelvaBrowser> browser) {
                       if (browser) {
                         chrome::AddTabAt(browser.get(), GURL(), -1,
                                          /*foreground=*/true);
                       }
                     },
                     weak_ptr_factory_.GetWeakPtr()));
}

void PelvaBrowser::OnTabClosing(content::WebContents* contents) {
  Browser::OnTabClosing(contents);
  TabStripModel* tabs = tab_strip_model();
  // With all tabs pinned the first non-pinned index equals the count: 3 of 3 goes on, while 3
  // pinned of 4 gives 3 against 4 and stops. An empty strip would match as 0 and 0, hence its own
  // check.
  if (!is_type_normal() || !tabs::features::IsSharedPinnedTabsOn(profile()) ||
      tabs->empty() ||
      tabs->IndexOfFirstNonPinnedTab() != tabs->count()) {
    return;
  }
  int normal_windows = 0;
  for (Browser* browser : *BrowserList::GetInstance()) {
    // The count includes this window, so two means another one remains, and the search can stop
    // there.
    if (browser->profile() == profile() && browser->is_type_normal() &&
        ++normal_windows == 2) {
      break;
    }
  }
  if (normal_windows < 2) {
    return;
  }
  // Only pinned tabs are left, and they are shared with another window.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<PelvaBrowser> browser) {
                       if (!browser) {
                         return;
                       }
                       // Set before closing so that ShouldAskBeforeClosingWindow returns false
                       // even when several pinned tabs are left.
                       browser->unload_controller()->set_close_confirmed(true);
                       chrome::CloseWindow(browser.get());
                     },
                     weak_ptr_factory_.GetWeakPtr()));
}

bool ShouldAskBeforeClosingWindow(Browser* browser) {
  if (BrowserCloseManager::BrowserClosingStarted() ||
      browser->unload_controller()->close_confirmed() ||
      !browser->profile()->GetPrefs()->GetBoolean(
          kEnableWindowClosingConfirm)) {
    return false;
  }
  return browser->tab_strip_model()->count() >= 2;
}
