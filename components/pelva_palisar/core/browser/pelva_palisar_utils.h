// The Palisar settings of a site, as rules of the profile's content-settings
// map: each setter turns one Palisar choice for a URL into rules, each getter
// turns the stored rules back into the choice. A URL with empty text stands
// for the global default (the wildcard pattern), so the same functions write
// the defaults the settings pages show.
//
//   SetAdControlType(map, ControlType::ALLOW, GURL("https://a.com/"));
//   GetAdControlType(map, GURL("https://a.com/x"));  // ControlType::ALLOW
//
// Threading: the UI thread, where the map lives.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_UTILS_H_
#define COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_UTILS_H_

#include <optional>
#include <string_view>
#include <utility>

#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"

class GURL;
class HostContentSettingsMap;
class PrefService;

namespace content_settings {
class CookieSettings;
}

namespace pelva_palisar {

// The value of one Palisar control.
enum class ControlType {
  ALLOW = 0,
  BLOCK = 1,
  BLOCK_THIRD_PARTY = 2,
  DEFAULT = 3,
};

// "allow", "block", "block_third_party" or "default"; "" for a value outside
// the enumeration (as a number cast from outside input may be).
std::string_view ControlTypeToString(ControlType type);
// The value of one of the four texts, compared exactly; nullopt for any
// other text. Texts from pages and settings pages go through here, so an
// unknown one is an error for the caller to report, never a crash.
std::optional<ControlType> ControlTypeFromString(std::string_view text);

// "*://<host>/*" with the host as the URL holds it (an IPv6 host keeps its
// brackets); the wildcard pattern for an empty URL.
ContentSettingsPattern GetPatternFromURL(const GURL& url);
// "*://[*.]<registrable domain>/*" (private registries included); the site
// pattern when the URL has no registrable domain; the wildcard for an empty
// URL.
ContentSettingsPattern GetDomainPatternFromURL(const GURL& url);
// The registrable domain of the pattern's host with the domain wildcard, or
// an invalid pattern when the host is an IP address or has none.
ContentSettingsPattern GetDomainPatternFromPattern(
    const ContentSettingsPattern& pattern);
// The site pattern, and the domain pattern when the site pattern has a host
// (otherwise the site pattern again).
std::pair<ContentSettingsPattern, ContentSettingsPattern>
GetHostAndDomainPatterns(const GURL& url);

// Palisar up or down for a site (type 126).
void SetPelvaPalisarEnabled(HostContentSettingsMap* map,
                            bool enabled,
                            const GURL& url);
void ResetPelvaPalisarEnabled(HostContentSettingsMap* map, const GURL& url);
bool GetPelvaPalisarEnabled(HostContentSettingsMap* map, const GURL& url);

// Ads and trackers (types 121 and 123).
void SetAdControlType(HostContentSettingsMap* map,
                      ControlType type,
                      const GURL& url);
ControlType GetAdControlType(HostContentSettingsMap* map, const GURL& url);

// Cosmetic filtering (type 122): a rule for all elements and one for
// first-party elements.
void SetCosmeticFilteringControlType(HostContentSettingsMap* map,
                                     ControlType type,
                                     const GURL& url);
ControlType GetCosmeticFilteringControlType(HostContentSettingsMap* map,
                                            const GURL& url);

// Fingerprinting protection (type 125).
void SetFingerprintingControlType(HostContentSettingsMap* map,
                                  ControlType type,
                                  const GURL& url);
ControlType GetFingerprintingControlType(HostContentSettingsMap* map,
                                         const GURL& url);

// Cookies (types 127 and 128, and the platform's cookie default). Takes
// ALLOW, BLOCK or BLOCK_THIRD_PARTY; DEFAULT writes nothing.
void SetCookieControlType(HostContentSettingsMap* map,
                          PrefService* profile_prefs,
                          ControlType type,
                          const GURL& url);
ControlType GetCookieControlType(
    HostContentSettingsMap* map,
    const content_settings::CookieSettings* cookie_settings,
    const GURL& url);

// Referrers (type 127).
bool AreReferrersAllowed(HostContentSettingsMap* map, const GURL& url);

// HTTPS upgrades (type 130).
void SetHttpsUpgradeControlType(HostContentSettingsMap* map,
                                ControlType type,
                                const GURL& url);
ControlType GetHttpsUpgradeControlType(HostContentSettingsMap* map,
                                       const GURL& url);

// Scripts (the platform's javascript type).
void SetNoScriptControlType(HostContentSettingsMap* map,
                            ControlType type,
                            const GURL& url);
ControlType GetNoScriptControlType(HostContentSettingsMap* map,
                                   const GURL& url);

// Forgetting first-party storage when the site's last tab closes (type 131),
// for the registrable domain and all its subdomains.
void SetForgetFirstPartyStorageEnabled(HostContentSettingsMap* map,
                                       bool enabled,
                                       const GURL& url);
bool GetForgetFirstPartyStorageEnabled(HostContentSettingsMap* map,
                                       const GURL& url);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_UTILS_H_
