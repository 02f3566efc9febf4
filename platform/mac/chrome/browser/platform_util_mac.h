// Opening a URL with the system's handler for it: from macOS 10.15 through
// the workspace's open configuration (a failure reported to the completion
// is logged); below through the older call, logged when it fails.
//
//   platform_util::OpenExternal("mailto:a@b.test");
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CHROME_BROWSER_PLATFORM_UTIL_MAC_H_
#define PLATFORM_MAC_CHROME_BROWSER_PLATFORM_UTIL_MAC_H_

#include <string>

namespace platform_util {

inline constexpr char kOpenURLFailedWarning[] =
    "NSWorkspace failed to open URL ";

void OpenExternal(const std::string& url);

}  // namespace platform_util

#endif  // PLATFORM_MAC_CHROME_BROWSER_PLATFORM_UTIL_MAC_H_
