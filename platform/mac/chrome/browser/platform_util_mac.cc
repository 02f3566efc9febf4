/*
 * Hands a URL to the workspace; the caller gets no result, so a failure shows only in the log.
 */
#include "platform/mac/chrome/browser/platform_util_mac.h"

#include "base/logging.h"
#include "mac/app_kit/ns_workspace.h"
#include "platform/mac/base/mac/mac_util.h"

namespace platform_util {

void OpenExternal(const std::string& url) {
  NSWorkspace& workspace = NSWorkspace::sharedWorkspace();
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    // The completion may run after this function has returned, so the lambda keeps its own copy of
    // the URL.
    workspace.openURL(url, NSWorkspaceOpenConfiguration::configuration(),
                      [url](NSRunningApplicationPtr,
                            std::optional<NSError> error) {
                        LOG_IF(WARNING, error) << kOpenURLFailedWarning << url;
                      });
    return;
  }
  if (!workspace.openURL(url) && !url.empty()) {
    LOG(WARNING) << kOpenURLFailedWarning << url;
  }
}

}  // namespace platform_util
