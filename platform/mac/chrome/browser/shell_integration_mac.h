// Making the browser the system's default: for web pages (http, https and
// HTML), for one URL scheme, or for a content type. From macOS 12.0 through
// the workspace's default-application calls; below through Launch
// Services' older calls by bundle identifier, except for content types,
// which have no older call.
//
//   shell_integration::SetAsDefaultBrowser();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CHROME_BROWSER_SHELL_INTEGRATION_MAC_H_
#define PLATFORM_MAC_CHROME_BROWSER_SHELL_INTEGRATION_MAC_H_

#include <string>

namespace shell_integration {

// False when the browser runs outside an application bundle.
bool SetAsDefaultBrowser();
// False for an empty scheme or outside an application bundle.
bool SetAsDefaultClientForScheme(const std::string& scheme);
// True only on 12.0 or later for a known type ("com.adobe.pdf").
bool SetAsDefaultHandlerForUTType(const std::string& type_identifier);

}  // namespace shell_integration

#endif  // PLATFORM_MAC_CHROME_BROWSER_SHELL_INTEGRATION_MAC_H_
