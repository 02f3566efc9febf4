/*
 * Records each call as one string of its name and arguments and changes no real handler. The
 * lookup answers with the URLs that mac::ApplicationURLsForTesting holds for the identifier.
 */
#include "mac/core_services/launch_services.h"

#include "mac/app_kit/ns_workspace.h"
#include "mac/os_version.h"

OSStatus LSSetDefaultHandlerForURLScheme(const std::string& scheme,
                                         const std::string& bundle_identifier) {
  mac::RecordCall("LSSetDefaultHandlerForURLScheme(" + scheme + "," +
                  bundle_identifier + ")");
  return noErr;
}

OSStatus LSSetDefaultRoleHandlerForContentType(
    const std::string& content_type,
    uint32_t role,
    const std::string& bundle_identifier) {
  // The role is written in decimal, so kLSRolesViewer appears as 2.
  mac::RecordCall("LSSetDefaultRoleHandlerForContentType(" + content_type +
                  "," + std::to_string(role) + "," + bundle_identifier + ")");
  return noErr;
}

std::optional<std::vector<std::string>> LSCopyApplicationURLsForBundleIdentifier(
    const std::string& bundle_identifier) {
  mac::RecordCall("LSCopyApplicationURLsForBundleIdentifier(" +
                  bundle_identifier + ")");
  std::vector<std::string> urls =
      mac::ApplicationURLsForTesting(bundle_identifier);
  // A caller that gets a value can count on at least one URL in it.
  if (urls.empty()) {
    return std::nullopt;
  }
  return urls;
}
