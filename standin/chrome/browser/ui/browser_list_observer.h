// Hears about browser windows opening, closing and becoming active.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_LIST_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_LIST_OBSERVER_H_

#include "base/observer_list_types.h"

class Browser;

class BrowserListObserver : public base::CheckedObserver {
 public:
  virtual void OnBrowserAdded(Browser* browser) {}
  virtual void OnBrowserRemoved(Browser* browser) {}
  virtual void OnBrowserSetLastActive(Browser* browser) {}
  virtual void OnBrowserNoLongerActive(Browser* browser) {}
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_LIST_OBSERVER_H_
