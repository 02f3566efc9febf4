#include "browser/ui/startup/pelva_startup_tab_provider.h"

#include "chrome/browser/first_run/first_run.h"
#include "chrome/common/webui_url_constants.h"

StartupTabs PelvaStartupTabProvider::GetDistributionFirstRunTabs(
    const std::vector<GURL>& distribution_tabs) const {
  StartupTabs tabs =
      StartupTabProviderImpl::GetDistributionFirstRunTabs(distribution_tabs);
  // The platform's list never holds the welcome page, so it is added once.
  if (first_run::IsChromeFirstRun()) {
    tabs.emplace_back(GURL(chrome::kChromeUIWelcomeURL));
  }
  return tabs;
}
