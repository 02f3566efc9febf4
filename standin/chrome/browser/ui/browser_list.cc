/*
 * Keeps one shared registry of browser windows in two orders, by opening and by activation, and
 * tells observers about changes. The static calls work on the instance from GetInstance(). Each
 * change is made to the lists before observers are called, so they see the new state. The list
 * holds plain pointers and owns no window.
 */
#include "chrome/browser/ui/browser_list.h"

#include <algorithm>

#include "base/check.h"
#include "chrome/browser/ui/browser_list_observer.h"

// static
BrowserList* BrowserList::GetInstance() {
  static base::NoDestructor<BrowserList> instance;
  return instance.get();
}

BrowserList::BrowserList() = default;

BrowserList::~BrowserList() = default;

// static
void BrowserList::AddBrowser(Browser* browser) {
  BrowserList* list = GetInstance();
  // Adding a window twice is a fatal error, which keeps each entry in browsers_ unique.
  CHECK(std::find(list->browsers_.begin(), list->browsers_.end(), browser) ==
        list->browsers_.end());
  list->browsers_.push_back(browser);
  for (BrowserListObserver& observer : list->observers_) {
    observer.OnBrowserAdded(browser);
  }
}

// static
void BrowserList::RemoveBrowser(Browser* browser) {
  BrowserList* list = GetInstance();
  if (list->last_active_ == browser) {
    list->last_active_ = nullptr;
  }
  std::erase(list->browsers_, browser);
  std::erase(list->activation_order_, browser);
  for (BrowserListObserver& observer : list->observers_) {
    observer.OnBrowserRemoved(browser);
  }
}

// static
void BrowserList::SetLastActive(Browser* browser) {
  BrowserList* list = GetInstance();
  Browser* previous = list->last_active_;
  list->last_active_ = browser;
  // Erasing first keeps one entry per window: with A, B, C stored, activating A leaves B, C, A.
  std::erase(list->activation_order_, browser);
  list->activation_order_.push_back(browser);
  for (BrowserListObserver& observer : list->observers_) {
    // Activating the window that is already last active sends no OnBrowserNoLongerActive(), only
    // the call below.
    if (previous && previous != browser) {
      observer.OnBrowserNoLongerActive(previous);
    }
    observer.OnBrowserSetLastActive(browser);
  }
}

std::vector<Browser*> BrowserList::GetBrowsersOrderedByActivation() const {
  // Reversed because the newest is stored last. If A, B, C, D opened and A then C were activated,
  // this starts as C, A and the loop adds B, D.
  std::vector<Browser*> ordered(activation_order_.rbegin(),
                                activation_order_.rend());
  for (Browser* browser : browsers_) {
    if (std::find(ordered.begin(), ordered.end(), browser) == ordered.end()) {
      ordered.push_back(browser);
    }
  }
  return ordered;
}

// static
void BrowserList::AddObserver(BrowserListObserver* observer) {
  GetInstance()->observers_.AddObserver(observer);
}

// static
void BrowserList::RemoveObserver(BrowserListObserver* observer) {
  GetInstance()->observers_.RemoveObserver(observer);
}
