/*
 * Combines the HttpsByDefault feature, the context's content settings and the exceptions service
 * into one yes or no for a navigation.
 */
#include "browser/ssl/pelva_https_upgrades_gate.h"

#include "base/feature_list.h"
#include "browser/pelva_browser_process.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_decisions.h"
#include "components/pelva_palisar/core/common/features.h"

bool ShouldInterceptHttpsUpgrade(const GURL& url,
                                 content::BrowserContext* browser_context) {
  if (!base::FeatureList::IsEnabled(net::features::kPelvaHttpsByDefault)) {
    return true;
  }
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(browser_context);
  // The exceptions service is reached through the browser process, so without that process the
  // gate refuses too.
  if (!map || !g_pelva_browser_process) {
    return false;
  }
  return pelva_palisar::ShouldUpgradeToHttps(
      map, url, g_pelva_browser_process->https_upgrade_exceptions_service());
}
