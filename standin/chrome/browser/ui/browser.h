// A browser window: the profile whose pages it shows. Made and listed by
// whoever opens the window; BrowserList knows the open ones.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_H_

class Profile;

class Browser {
 public:
  // `profile` outlives the window.
  explicit Browser(Profile* profile) : profile_(profile) {}
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  ~Browser() = default;

  Profile* profile() const { return profile_; }

 private:
  Profile* const profile_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_H_
