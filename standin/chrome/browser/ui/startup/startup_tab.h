// A tab to open at start-up: its address.
//
// Copyable value.

#ifndef STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_TAB_H_
#define STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_TAB_H_

#include <vector>

#include "url/gurl.h"

struct StartupTab {
  explicit StartupTab(const GURL& url) : url(url) {}

  GURL url;
};

using StartupTabs = std::vector<StartupTab>;

#endif  // STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_TAB_H_
