// The open browser windows, in the order they opened, and the one active
// last. Observers hear each change.
//
//   BrowserList::AddBrowser(&browser);
//   BrowserList::SetLastActive(&browser);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_LIST_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_LIST_H_

#include <stddef.h>

#include <vector>

#include "base/no_destructor.h"
#include "base/observer_list.h"

class Browser;
class BrowserListObserver;

class BrowserList {
 public:
  using const_iterator = std::vector<Browser*>::const_iterator;

  static BrowserList* GetInstance();

  static void AddBrowser(Browser* browser);
  static void RemoveBrowser(Browser* browser);
  static void SetLastActive(Browser* browser);
  static void AddObserver(BrowserListObserver* observer);
  static void RemoveObserver(BrowserListObserver* observer);

  const_iterator begin() const { return browsers_.begin(); }
  const_iterator end() const { return browsers_.end(); }
  bool empty() const { return browsers_.empty(); }
  size_t size() const { return browsers_.size(); }
  // Null when no window was active, or it closed.
  Browser* GetLastActive() const { return last_active_; }
  // The listed windows, the most recently active first; windows never
  // active follow in the order they opened.
  std::vector<Browser*> GetBrowsersOrderedByActivation() const;

 private:
  friend class base::NoDestructor<BrowserList>;
  BrowserList();
  ~BrowserList();

  std::vector<Browser*> browsers_;
  Browser* last_active_ = nullptr;
  // Activated windows, the most recent last.
  std::vector<Browser*> activation_order_;
  base::ObserverList<BrowserListObserver> observers_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_LIST_H_
