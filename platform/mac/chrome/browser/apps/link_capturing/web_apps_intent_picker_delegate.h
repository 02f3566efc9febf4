// The native applications that claim a web link, offered in the intent
// picker beside installed web apps: from macOS 10.15 the application of the
// link's universal link; below none.
//
//   std::vector<std::string> apps = apps::FindAllAppsForUrl(url);
//
// Threading: any thread that may block.

#ifndef PLATFORM_MAC_CHROME_BROWSER_APPS_LINK_CAPTURING_WEB_APPS_INTENT_PICKER_DELEGATE_H_
#define PLATFORM_MAC_CHROME_BROWSER_APPS_LINK_CAPTURING_WEB_APPS_INTENT_PICKER_DELEGATE_H_

#include <string>
#include <vector>

namespace apps {

// Application bundle URLs.
std::vector<std::string> FindAllAppsForUrl(const std::string& url);

}  // namespace apps

#endif  // PLATFORM_MAC_CHROME_BROWSER_APPS_LINK_CAPTURING_WEB_APPS_INTENT_PICKER_DELEGATE_H_
