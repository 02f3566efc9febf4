// Which tabs a window opens at start-up. Here only the distribution's
// first-run tabs: on the browser's first run (first_run::IsChromeFirstRun())
// the tabs the distribution lists, without the welcome page, which the
// platform leaves out; on any other run none.
//
//   StartupTabProviderImpl provider;
//   StartupTabs tabs = provider.GetDistributionFirstRunTabs(listed);
//
// Threading: the UI thread; reads the disk (the first-run sentinel).

#ifndef STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_TAB_PROVIDER_H_
#define STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_TAB_PROVIDER_H_

#include <vector>

#include "chrome/browser/ui/startup/startup_tab.h"
#include "url/gurl.h"

class StartupTabProvider {
 public:
  virtual ~StartupTabProvider() = default;

  // `distribution_tabs`: the first-run tabs the distribution lists.
  virtual StartupTabs GetDistributionFirstRunTabs(
      const std::vector<GURL>& distribution_tabs) const = 0;
};

class StartupTabProviderImpl : public StartupTabProvider {
 public:
  StartupTabProviderImpl() = default;
  StartupTabProviderImpl(const StartupTabProviderImpl&) = delete;
  StartupTabProviderImpl& operator=(const StartupTabProviderImpl&) = delete;
  ~StartupTabProviderImpl() override = default;

  // StartupTabProvider:
  StartupTabs GetDistributionFirstRunTabs(
      const std::vector<GURL>& distribution_tabs) const override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_STARTUP_STARTUP_TAB_PROVIDER_H_
