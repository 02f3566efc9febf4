// Closes every window when the application quits, and undoes the start of
// that close when it is cancelled.
//
//   BrowserCloseManager::StartClosingBrowsers();
//   BrowserCloseManager::BrowserClosingStarted();  // true
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_CLOSE_MANAGER_H_
#define STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_CLOSE_MANAGER_H_

class BrowserCloseManager {
 public:
  BrowserCloseManager() = delete;

  // The application-wide close of all windows has begun.
  static bool BrowserClosingStarted();
  // Marks the application as quitting and asks every window to close.
  static void StartClosingBrowsers();
  // The close was cancelled: the flags go, and every window's close
  // confirmation and closing state are cleared.
  static void CancelBrowserClose();
};

#endif  // STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_CLOSE_MANAGER_H_
