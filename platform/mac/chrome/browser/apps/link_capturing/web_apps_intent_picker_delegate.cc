/*
 * Answers with at most one application URL, and with an empty list when the system is too old or
 * the link has no application.
 */
#include "platform/mac/chrome/browser/apps/link_capturing/web_apps_intent_picker_delegate.h"

#include "mac/safari_services/sf_universal_link.h"
#include "platform/mac/base/mac/mac_util.h"

namespace apps {

std::vector<std::string> FindAllAppsForUrl(const std::string& url) {
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return {};
  }
  SFUniversalLink link(url);
  if (!link.applicationURL()) {
    return {};
  }
  return {*link.applicationURL()};
}

}  // namespace apps
