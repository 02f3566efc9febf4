/*
 * Finds windows by scanning BrowserList, so a window that has left the list is not found.
 */
#include "chrome/browser/ui/browser_finder.h"

#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"

namespace chrome {

Browser* FindBrowserWithTab(const content::WebContents* contents) {
  for (Browser* browser : *BrowserList::GetInstance()) {
    if (browser->tab_strip_model()->GetIndexOfWebContents(contents) !=
        TabStripModel::kNoTab) {
      return browser;
    }
  }
  return nullptr;
}

Browser* FindLastActiveWithProfile(Profile* profile) {
  // The most recently active come first, so the first match wins; a window never activated can
  // still match, after those.
  for (Browser* browser :
       BrowserList::GetInstance()->GetBrowsersOrderedByActivation()) {
    if (browser->profile() == profile) {
      return browser;
    }
  }
  return nullptr;
}

}  // namespace chrome
