/*
 * Turns the distribution's addresses into first-run tabs, in list order and with duplicates kept.
 */
#include "chrome/browser/ui/startup/startup_tab_provider.h"

#include "chrome/browser/first_run/first_run.h"
#include "chrome/common/webui_url_constants.h"
#include "url/url_constants.h"

StartupTabs StartupTabProviderImpl::GetDistributionFirstRunTabs(
    const std::vector<GURL>& distribution_tabs) const {
  StartupTabs tabs;
  if (!first_run::IsChromeFirstRun()) {
    return tabs;
  }
  for (const GURL& url : distribution_tabs) {
    // Scheme and host must both match: a web address with the same host stays.
    if (url.SchemeIs(url::kChromeUIScheme) &&
        url.host() == chrome::kChromeUIWelcomeHost) {
      continue;
    }
    tabs.emplace_back(url);
  }
  return tabs;
}
