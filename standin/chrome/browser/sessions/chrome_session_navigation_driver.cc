/*
 * Provides the process-wide driver, whose sanitizing override is empty and leaves each entry as it
 * came.
 */
#include "chrome/browser/sessions/chrome_session_navigation_driver.h"

#include "base/no_destructor.h"

// static
ChromeSessionNavigationDriver* ChromeSessionNavigationDriver::GetInstance() {
  static base::NoDestructor<ChromeSessionNavigationDriver> instance;
  return instance.get();
}

void ChromeSessionNavigationDriver::Sanitize(
    sessions::SessionNavigationEntry* entry) const {}
