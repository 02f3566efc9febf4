// The settings page's strings and load-time values as the platform adds
// them: its help links (as values, with query parameters, and inside
// messages), the secure-DNS block and its last values. An embedder points
// the help links elsewhere and adds the secure-DNS strings and its own
// strings through `SettingsStringsEmbedder`.
//
//   settings::AddLocalizedStrings(source, profile, contents, &embedder);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_

#include <span>
#include <string_view>

#include "base/feature_list.h"
#include "url/gurl.h"

class Profile;

namespace content {
class WebContents;
class WebUIDataSource;
}  // namespace content

namespace settings {

// Which of its two dashboard links the managed-profile text names.
BASE_DECLARE_FEATURE(kSyncEnableNewSyncDashboardUrl);

// The platform's help centre, under which each link has a path of its key.
inline constexpr char kPlatformHelpCenterURL[] =
    "https://support.platform.example/settings/";

// The links given as values.
std::span<const std::string_view> PlatformHelpLinkValueKeys();
// The messages whose "$1" the platform fills with a help link, by key.
struct LinkedMessage {
  std::string_view key;
  int message_id;
};
std::span<const LinkedMessage> PlatformLinkedMessages();

class SettingsStringsEmbedder {
 public:
  virtual ~SettingsStringsEmbedder() = default;
  // The link of `key` in place of the platform's `platform_link`.
  virtual GURL GetHelpLink(std::string_view key,
                           const GURL& platform_link) const = 0;
  // The secure-DNS block of the privacy section.
  virtual void AddSecureDnsStrings(content::WebUIDataSource* source) const = 0;
  // Last of all.
  virtual void AddEmbedderStrings(content::WebUIDataSource* source,
                                  Profile* profile) const = 0;
};

// Null `embedder` keeps the platform's links and adds nothing else.
void AddLocalizedStrings(content::WebUIDataSource* source,
                         Profile* profile,
                         content::WebContents* web_contents,
                         const SettingsStringsEmbedder* embedder);

}  // namespace settings

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SETTINGS_SETTINGS_LOCALIZED_STRINGS_PROVIDER_H_
