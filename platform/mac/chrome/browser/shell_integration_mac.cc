/*
 * Asks macOS to make the running application the default for web pages, a URL scheme or a content
 * type. Each function needs the main bundle's URL, since that is what gets registered, and gives
 * up without it. The browser and scheme functions then choose between the workspace and Launch
 * Services by system version. No outcome is read back, so true does not tell the caller that the
 * default has changed.
 */
#include "platform/mac/chrome/browser/shell_integration_mac.h"

#include <optional>

#include "mac/app_kit/ns_workspace.h"
#include "mac/core_services/launch_services.h"
#include "mac/foundation/ns_bundle.h"
#include "platform/mac/base/mac/mac_util.h"

namespace shell_integration {
namespace {

constexpr char kUIAgentBundleId[] = "com.apple.coreservices.uiagent";

// True for 12.0 and everything later, so 13.1 passes as well; it is a lower bound, not a test for
// one release.
bool IsMonterey() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 12, 0, 0);
}

}  // namespace

bool SetAsDefaultBrowser() {
  std::optional<std::string> app_url = NSBundle::mainBundleURL();
  if (!app_url) {
    return false;
  }
  if (IsMonterey()) {
    NSWorkspace& workspace = NSWorkspace::sharedWorkspace();
    workspace.setDefaultApplicationAtURLToOpenURLsWithScheme(*app_url, "http",
                                                             nullptr);
    // The system asks the user to confirm; bring its agent to the front.
    for (const NSRunningApplicationPtr& agent :
         workspace.runningApplicationsWithBundleIdentifier(kUIAgentBundleId)) {
      agent->activate();
    }
    return true;
  }
  // Launch Services names a handler by bundle identifier rather than by URL, hence this extra
  // lookup on the older route.
  if (std::optional<std::string> identifier =
          NSBundle::bundleIdentifierOfBundleWithURL(*app_url)) {
    // Their answers are not read: the system applies what it can.
    LSSetDefaultHandlerForURLScheme("http", *identifier);
    LSSetDefaultHandlerForURLScheme("https", *identifier);
    // Claims only the viewer role for HTML, so an application registered as an HTML editor keeps
    // that role.
    LSSetDefaultRoleHandlerForContentType("public.html", kLSRolesViewer,
                                          *identifier);
  }
  return true;
}

bool SetAsDefaultClientForScheme(const std::string& scheme) {
  std::optional<std::string> app_url = NSBundle::mainBundleURL();
  if (scheme.empty() || !app_url) {
    return false;
  }
  if (IsMonterey()) {
    NSWorkspace::sharedWorkspace()
        .setDefaultApplicationAtURLToOpenURLsWithScheme(*app_url, scheme,
                                                        nullptr);
    return true;
  }
  if (std::optional<std::string> identifier =
          NSBundle::bundleIdentifierOfBundleWithURL(*app_url)) {
    LSSetDefaultHandlerForURLScheme(scheme, *identifier);
  }
  return true;
}

bool SetAsDefaultHandlerForUTType(const std::string& type_identifier) {
  // The type class is newer than the older systems; ask nothing there.
  if (!IsMonterey()) {
    return false;
  }
  std::optional<UTType> type = UTType::typeWithIdentifier(type_identifier);
  std::optional<std::string> app_url = NSBundle::mainBundleURL();
  // Both optionals are dereferenced below, so an unknown type identifier or a missing bundle has
  // to end here.
  if (!type || !app_url) {
    return false;
  }
  NSWorkspace::sharedWorkspace().setDefaultApplicationAtURLToOpenContentType(
      *app_url, *type, nullptr);
  return true;
}

}  // namespace shell_integration
