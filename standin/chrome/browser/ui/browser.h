// A browser window: the profile whose pages it shows and its tabs. Made and
// listed by whoever opens the window; BrowserList knows the open ones.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_H_

#include <memory>

#include "chrome/browser/ui/tabs/tab_strip_model.h"

class Profile;

class Browser {
 public:
  // `profile` outlives the window.
  explicit Browser(Profile* profile)
      : profile_(profile), tab_strip_model_(std::make_unique<TabStripModel>()) {}
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  ~Browser() = default;

  Profile* profile() const { return profile_; }
  TabStripModel* tab_strip_model() const { return tab_strip_model_.get(); }

 private:
  Profile* const profile_;
  const std::unique_ptr<TabStripModel> tab_strip_model_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_H_
