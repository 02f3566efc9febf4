// The installed copies of an application by bundle identifier (a web app's
// shim, found again after the user moved it): from macOS 12.0 the
// workspace's answer, below Launch Services' older one (none when it has no
// array).
//
//   std::vector<std::string> urls =
//       web_app::ApplicationURLsForBundleIdentifier("org.tessal.app.x");
//
// Threading: any thread that may block.

#ifndef PLATFORM_MAC_CHROME_BROWSER_WEB_APPLICATIONS_OS_INTEGRATION_MAC_WEB_APP_SHORTCUT_MAC_H_
#define PLATFORM_MAC_CHROME_BROWSER_WEB_APPLICATIONS_OS_INTEGRATION_MAC_WEB_APP_SHORTCUT_MAC_H_

#include <string>
#include <vector>

namespace web_app {

std::vector<std::string> ApplicationURLsForBundleIdentifier(
    const std::string& bundle_identifier);

}  // namespace web_app

#endif  // PLATFORM_MAC_CHROME_BROWSER_WEB_APPLICATIONS_OS_INTEGRATION_MAC_WEB_APP_SHORTCUT_MAC_H_
