// Shows a page in one tab only: a tab of the window already at the URL is
// brought to the front, otherwise a new foreground tab opens it.
//
//   chrome::ShowSingletonTab(browser, GURL("chrome://adblock/"));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_SINGLETON_TABS_H_
#define STANDIN_CHROME_BROWSER_UI_SINGLETON_TABS_H_

class Browser;
class GURL;

namespace chrome {

// REQUIRES: `browser` is not null.
void ShowSingletonTab(Browser* browser, const GURL& url);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_SINGLETON_TABS_H_
