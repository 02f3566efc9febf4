/*
 * Looks up where an application is installed, choosing the system call by macOS version.
 */
#include "platform/mac/chrome/browser/web_applications/os_integration/mac/web_app_shortcut_mac.h"

#include "mac/app_kit/ns_workspace.h"
#include "mac/core_services/launch_services.h"
#include "platform/mac/base/mac/mac_util.h"

namespace web_app {

std::vector<std::string> ApplicationURLsForBundleIdentifier(
    const std::string& bundle_identifier) {
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 12, 0, 0)) {
    return NSWorkspace::sharedWorkspace()
        .URLsForApplicationsWithBundleIdentifier(bundle_identifier);
  }
  // The older call returns an optional; turning nullopt into an empty list gives callers one
  // result type on both routes.
  return LSCopyApplicationURLsForBundleIdentifier(bundle_identifier)
      .value_or(std::vector<std::string>());
}

}  // namespace web_app
