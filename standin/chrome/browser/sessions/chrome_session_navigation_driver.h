// The browser's driver of saved navigation entries, which start-up installs
// in place of the content layer's default. It keeps the default's page-state
// rule and sanitizes with a step of its own, which does not run the
// default's.
//
//   sessions::SessionNavigationDriver::SetInstance(
//       ChromeSessionNavigationDriver::GetInstance());
//
// Threading: the UI thread.

#ifndef CHROME_BROWSER_SESSIONS_CHROME_SESSION_NAVIGATION_DRIVER_H_
#define CHROME_BROWSER_SESSIONS_CHROME_SESSION_NAVIGATION_DRIVER_H_

#include "components/sessions/content/session_navigation_driver.h"

class ChromeSessionNavigationDriver : public sessions::SessionNavigationDriver {
 public:
  // One per process, created on first use.
  static ChromeSessionNavigationDriver* GetInstance();

  // The browser's own sanitizing concerns entry fields that restoring here
  // does not carry, so it leaves the entry as it is.
  void Sanitize(sessions::SessionNavigationEntry* entry) const override;
};

#endif  // CHROME_BROWSER_SESSIONS_CHROME_SESSION_NAVIGATION_DRIVER_H_
