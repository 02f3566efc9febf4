// The startup tab provider: on the product's first run the welcome page
// follows the distribution's first-run tabs.
//
//   PelvaStartupTabProvider provider;
//   provider.GetDistributionFirstRunTabs({});  // {chrome://welcome/} on a
//                                              // first run, else {}
//
// Threading: the UI thread; reads the disk (the first-run sentinel).

#ifndef BROWSER_UI_STARTUP_PELVA_STARTUP_TAB_PROVIDER_H_
#define BROWSER_UI_STARTUP_PELVA_STARTUP_TAB_PROVIDER_H_

#include <vector>

#include "chrome/browser/ui/startup/startup_tab_provider.h"

class PelvaStartupTabProvider : public StartupTabProviderImpl {
 public:
  StartupTabs GetDistributionFirstRunTabs(
      const std::vector<GURL>& distribution_tabs) const override;
};

#endif  // BROWSER_UI_STARTUP_PELVA_STARTUP_TAB_PROVIDER_H_
