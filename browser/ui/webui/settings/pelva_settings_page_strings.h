// Every string and load-time value of the settings page: the platform's,
// with its help links on the maker's help centre and the secure-DNS
// description naming the fallback provider, then the system's own.
//
//   settings::AddSettingsLocalizedStrings(source, profile, contents);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_PAGE_STRINGS_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_PAGE_STRINGS_H_

#include <string_view>

#include "url/gurl.h"

class Profile;

namespace content {
class WebContents;
class WebUIDataSource;
}  // namespace content

// The secure-DNS block's texts, in the order they are added.
inline constexpr int IDS_SETTINGS_SECURE_DNS_FIRST = 60085;
inline constexpr int IDS_SETTINGS_SECURE_DNS_COUNT = 12;
// The automatic mode's description naming each fallback provider.
inline constexpr int IDS_SETTINGS_SECURE_DNS_AUTOMATIC_QUAD9 = 60097;
inline constexpr int IDS_SETTINGS_SECURE_DNS_AUTOMATIC_WIKIMEDIA = 60098;
inline constexpr int IDS_SETTINGS_SECURE_DNS_AUTOMATIC_CLOUDFLARE = 60099;

namespace settings {

// The help centre's link for the platform's link `key`; `platform_link`
// when the system leaves it.
GURL GetPelvaHelpLink(std::string_view key, const GURL& platform_link);

void AddSecureDnsStrings(content::WebUIDataSource* source);

void AddSettingsLocalizedStrings(content::WebUIDataSource* source,
                                 Profile* profile,
                                 content::WebContents* web_contents);

}  // namespace settings

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SETTINGS_PAGE_STRINGS_H_
