// The launch step that opens a profile's browser window: a normal window
// with one tab, the new tab page. The launch made as the process starts
// also shows the start-up infobars in that tab (the obsolete-system
// warning); later launches of the run show none, nor do windows opened
// otherwise.
//
//   Browser* browser = StartupBrowserCreator::LaunchBrowser(
//       profile, chrome::startup::IsProcessStartup::kYes);
//
// Threading: the UI thread; `profile` outlives the window.

#ifndef STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_BROWSER_CREATOR_H_
#define STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_BROWSER_CREATOR_H_

class Browser;
class Profile;

namespace chrome::startup {

// Whether a launch is the one of the process's start.
enum class IsProcessStartup { kNo, kYes };

}  // namespace chrome::startup

class StartupBrowserCreator {
 public:
  StartupBrowserCreator() = delete;

  // A listed window of `profile`, its tab active. REQUIRES: `profile`.
  static Browser* LaunchBrowser(Profile* profile,
                                chrome::startup::IsProcessStartup startup);

  // The start-up infobars in `browser`'s active tab, at process start-up
  // only; nothing without a tab, its infobar manager or local state.
  static void AddInfoBarsIfNecessary(Browser* browser,
                                     chrome::startup::IsProcessStartup startup);
};

#endif  // STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_BROWSER_CREATOR_H_
