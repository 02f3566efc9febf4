/*
 * Searches the window's tabs from the left, so the first match wins if several tabs show the URL.
 */
#include "chrome/browser/ui/singleton_tabs.h"

#include "base/check.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace chrome {

void ShowSingletonTab(Browser* browser, const GURL& url) {
  DCHECK(browser);
  TabStripModel* tabs = browser->tab_strip_model();
  for (int i = 0; i < tabs->count(); ++i) {
    // Whole URLs are compared, so a different query or fragment counts as another page. An index
    // of -1 below appends the tab.
    if (tabs->GetWebContentsAt(i)->GetVisibleURL() == url) {
      tabs->ActivateTabAt(i);
      return;
    }
  }
  AddTabAt(browser, url, /*index=*/-1, /*foreground=*/true);
}

}  // namespace chrome
