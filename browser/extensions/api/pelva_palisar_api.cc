/*
 * Turns two extension calls into browser actions: one hands a filter to the ad-block service's
 * custom filters provider, the other shows the management page in a tab. Both check what they
 * need, act and respond at once without results.
 */
#include "browser/extensions/api/pelva_palisar_api.h"

#include <string>

#include "browser/pelva_browser_process.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/singleton_tabs.h"
#include "components/pelva_palisar/browser/ad_block_custom_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "url/gurl.h"

namespace extensions::api {

PelvaPalisarAddSiteCosmeticFilterFunction::
    ~PelvaPalisarAddSiteCosmeticFilterFunction() = default;

ExtensionFunction::ResponseAction
PelvaPalisarAddSiteCosmeticFilterFunction::Run() {
  // The count is checked before args() is indexed. GetIfString() then gives null for a value of
  // another type, which fails validation too.
  EXTENSION_FUNCTION_VALIDATE(args().size() == 2);
  const std::string* host = args()[0].GetIfString();
  // The extension passes the host first, but the provider takes the selector first.
  const std::string* selector = args()[1].GetIfString();
  EXTENSION_FUNCTION_VALIDATE(host && selector);
  // The provider refuses (and logs) a host or selector that would break out
  // of its one rule; the caller is told nothing either way.
  g_pelva_browser_process->ad_block_service()
      ->custom_filters_provider()
      ->AddHostCosmeticFilter(*selector, *host);
  return RespondNow(NoArguments());
}

PelvaPalisarOpenFilterManagementPageFunction::
    ~PelvaPalisarOpenFilterManagementPageFunction() = default;

ExtensionFunction::ResponseAction
PelvaPalisarOpenFilterManagementPageFunction::Run() {
  // Null when no window exists; the call then does nothing and still succeeds.
  if (Browser* browser = BrowserList::GetInstance()->GetLastActive()) {
    chrome::ShowSingletonTab(browser, GURL(kFilterManagementPageURL));
  }
  return RespondNow(NoArguments());
}

}  // namespace extensions::api
