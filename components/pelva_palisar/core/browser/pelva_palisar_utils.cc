/*
 * Translates between control types and the rules kept in the content settings map, per site or,
 * for most settings, for all sites when the URL is empty. Setters turn the URL into a host or
 * domain pattern and write rules under it; getters ask for the setting that applies and fold it
 * back to a control type. Cosmetic filtering and cookies need two rules to tell first from third
 * parties, so their setters and getters must change together.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"

#include <array>
#include <optional>
#include <string>

#include "base/debug/dump_without_crashing.h"
#include "base/feature_list.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;

// In the order of ControlType, whose value is the index; both text conversions rely on this.
constexpr std::string_view kControlTypeTexts[] = {
    "allow", "block", "block_third_party", "default"};

// Marks the first-party rule of cosmetic filtering as its secondary pattern; the URL below is what
// matches it in a lookup. Change both together.
constexpr char kFirstPartyPattern[] = "https://firstParty/*";
constexpr char kFirstPartyURL[] = "https://firstParty/";
constexpr char kExtensionScheme[] = "chrome-extension";

ContentSettingsPattern FirstPartyPattern() {
  static const base::NoDestructor<ContentSettingsPattern> pattern(
      ContentSettingsPattern::FromString(kFirstPartyPattern));
  return *pattern;
}

// Such pages count as blocked with Palisar up whatever the map holds, so the getters that use this
// test it first.
bool IsExtensionURLWithNetworkBlocking(const GURL& url) {
  return base::FeatureList::IsEnabled(
             features::kPelvaExtensionNetworkBlocking) &&
         url.SchemeIs(kExtensionScheme);
}

// A URL that is no web page keeps no Palisar setting.
bool IsUnsupportedValidURL(const GURL& url) {
  // An empty or malformed URL is not valid, so it passes as supported here; callers deal with it
  // themselves.
  return url.is_valid() && !url.SchemeIsHTTPOrHTTPS();
}

// Stricter than the check above: a malformed URL counts as unsupported too, and the empty one,
// meaning all sites, is let by.
bool IsUnsupportedNonEmptyURL(const GURL& url) {
  return !url.is_empty() && !url.SchemeIsHTTPOrHTTPS();
}

void SetSiteRule(HostContentSettingsMap* map,
                 const ContentSettingsPattern& primary,
                 const ContentSettingsPattern& secondary,
                 ContentSettingsType type,
                 ContentSetting setting) {
  map->SetContentSettingCustomScope(primary, secondary, type, setting);
}

ContentSetting GetSetting(HostContentSettingsMap* map,
                          const GURL& url,
                          ContentSettingsType type) {
  return map->GetContentSetting(url, GURL(), type);
}

bool IsValidControlType(ControlType type) {
  // A negative value becomes a huge unsigned one, so a single comparison bounds both ends.
  return static_cast<unsigned>(type) <=
         static_cast<unsigned>(ControlType::DEFAULT);
}

// The setting each control type writes, indexed by ControlType.
using SettingPerControlType = std::array<ContentSetting, 4>;

// Nothing for a value outside the enumeration.
std::optional<ContentSetting> SettingFor(ControlType type,
                                         const SettingPerControlType& table) {
  if (!IsValidControlType(type)) {
    return std::nullopt;
  }
  return table[static_cast<size_t>(type)];
}

// One rule for the site of `url`, whatever it embeds; nothing for a URL that
// gives no valid pattern.
void SetSiteWideRule(HostContentSettingsMap* map,
                     const GURL& url,
                     ContentSettingsType type,
                     ContentSetting setting) {
  // An empty URL gives the wildcard, so the rule then covers all sites. CONTENT_SETTING_DEFAULT
  // removes the rule instead of storing one.
  ContentSettingsPattern site = GetPatternFromURL(url);
  if (site.IsValid()) {
    SetSiteRule(map, site, ContentSettingsPattern::Wildcard(), type, setting);
  }
}

}  // namespace

std::string_view ControlTypeToString(ControlType type) {
  return IsValidControlType(type) ? kControlTypeTexts[static_cast<int>(type)]
                                  : std::string_view();
}

// The match is exact and case-sensitive: "block_third_party" is at index 2, so it gives
// ControlType::BLOCK_THIRD_PARTY, while "Block" gives nothing.
std::optional<ControlType> ControlTypeFromString(std::string_view text) {
  for (size_t i = 0; i < std::size(kControlTypeTexts); ++i) {
    if (kControlTypeTexts[i] == text) {
      return static_cast<ControlType>(i);
    }
  }
  return std::nullopt;
}

ContentSettingsPattern GetPatternFromURL(const GURL& url) {
  if (url.is_empty()) {
    return ContentSettingsPattern::Wildcard();
  }
  return ContentSettingsPattern::FromString("*://" + url.host() + "/*");
}

ContentSettingsPattern GetDomainPatternFromURL(const GURL& url) {
  if (url.is_empty()) {
    return ContentSettingsPattern::Wildcard();
  }
  std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
      url, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (domain.empty()) {
    // IP addresses and names such as localhost have no registrable domain, so the host stands for
    // itself.
    return GetPatternFromURL(url);
  }
  return ContentSettingsPattern::FromString("*://[*.]" + domain + "/*");
}

ContentSettingsPattern GetDomainPatternFromPattern(
    const ContentSettingsPattern& pattern) {
  // The host is canonicalised again; IP addresses have no domain.
  std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
      pattern.GetHost(),
      net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (domain.empty()) {
    // An invalid pattern, unlike the fallback to the host in GetDomainPatternFromURL; callers must
    // check IsValid().
    return ContentSettingsPattern();
  }
  return ContentSettingsPattern::FromString("*://[*.]" + domain + "/*");
}

std::pair<ContentSettingsPattern, ContentSettingsPattern>
GetHostAndDomainPatterns(const GURL& url) {
  ContentSettingsPattern site = GetPatternFromURL(url);
  // The wildcard has no host and is then its own domain pattern, so an empty URL gives it twice.
  ContentSettingsPattern domain =
      site.GetHost().empty() ? site : GetDomainPatternFromURL(url);
  return {site, domain};
}

// ---- Palisar up or down ---------------------------------------------------

void SetPelvaPalisarEnabled(HostContentSettingsMap* map,
                            bool enabled,
                            const GURL& url) {
  if (IsUnsupportedValidURL(url)) {
    return;
  }
  // An empty URL would give the wildcard and switch Palisar for every site at once.
  if (url.is_empty()) {
    LOG(ERROR) << "url for palisar setting cannot be blank";
    return;
  }
  ContentSettingsPattern site = GetPatternFromURL(url);
  // A second guard, on the pattern itself, for a URL that is not empty but whose pattern names no
  // host. The dump is limited to one a day.
  if (site.HasDomainWildcard() && site.GetHost().empty()) {
    LOG(ERROR) << "Url for palisar setting cannot be blank or result in a "
                  "wildcard content setting.";
    base::debug::DumpWithoutCrashing(FROM_HERE, base::Days(1));
    return;
  }
  // Both values are stored as a rule of the site; ResetPelvaPalisarEnabled is what takes it away
  // again.
  SetSiteRule(map, site, ContentSettingsPattern::Wildcard(), T::PELVA_PALISAR,
              enabled ? CONTENT_SETTING_ALLOW : CONTENT_SETTING_BLOCK);
}

void ResetPelvaPalisarEnabled(HostContentSettingsMap* map, const GURL& url) {
  if (IsUnsupportedValidURL(url)) {
    return;
  }
  SetSiteWideRule(map, url, T::PELVA_PALISAR, CONTENT_SETTING_DEFAULT);
}

bool GetPelvaPalisarEnabled(HostContentSettingsMap* map, const GURL& url) {
  // Must precede the scheme check, which would report an extension page as down.
  if (IsExtensionURLWithNetworkBlocking(url)) {
    return true;
  }
  if (IsUnsupportedValidURL(url)) {
    return false;
  }
  return GetSetting(map, url, T::PELVA_PALISAR) != CONTENT_SETTING_BLOCK;
}

// ---- Ads and trackers -----------------------------------------------------

void SetAdControlType(HostContentSettingsMap* map,
                      ControlType type,
                      const GURL& url) {
  // BLOCK and BLOCK_THIRD_PARTY are stored alike, so GetAdControlType gives BLOCK for both;
  // DEFAULT removes the rules.
  std::optional<ContentSetting> setting =
      SettingFor(type, {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK,
                        CONTENT_SETTING_BLOCK, CONTENT_SETTING_DEFAULT});
  if (!setting) {
    return;
  }
  SetSiteWideRule(map, url, T::PELVA_ADS, *setting);
  SetSiteWideRule(map, url, T::PELVA_TRACKERS, *setting);
}

ControlType GetAdControlType(HostContentSettingsMap* map, const GURL& url) {
  if (IsExtensionURLWithNetworkBlocking(url)) {
    return ControlType::BLOCK;
  }
  return GetSetting(map, url, T::PELVA_ADS) == CONTENT_SETTING_ALLOW
             ? ControlType::ALLOW
             : ControlType::BLOCK;
}

// ---- Cosmetic filtering ---------------------------------------------------

void SetCosmeticFilteringControlType(HostContentSettingsMap* map,
                                     ControlType type,
                                     const GURL& url) {
  ContentSetting all;
  ContentSetting first_party;
  switch (type) {
    case ControlType::ALLOW:
      all = first_party = CONTENT_SETTING_ALLOW;
      break;
    case ControlType::BLOCK:
      all = first_party = CONTENT_SETTING_BLOCK;
      break;
    case ControlType::BLOCK_THIRD_PARTY:
      all = CONTENT_SETTING_BLOCK;
      first_party = CONTENT_SETTING_ALLOW;
      break;
    case ControlType::DEFAULT:
      all = first_party = CONTENT_SETTING_DEFAULT;
      break;
    default:
      return;
  }
  ContentSettingsPattern site = GetPatternFromURL(url);
  if (!site.IsValid()) {
    return;
  }
  // The narrower first-party rule wins over the wildcard one when the lookup names the marker URL.
  // For BLOCK_THIRD_PARTY the site gets BLOCK and, for the marker, ALLOW.
  SetSiteRule(map, site, ContentSettingsPattern::Wildcard(),
              T::PELVA_COSMETIC_FILTERING, all);
  SetSiteRule(map, site, FirstPartyPattern(), T::PELVA_COSMETIC_FILTERING,
              first_party);
}

ControlType GetCosmeticFilteringControlType(HostContentSettingsMap* map,
                                            const GURL& url) {
  if (IsExtensionURLWithNetworkBlocking(url)) {
    return ControlType::BLOCK;
  }
  // This lookup sees the general rule, the next one the first-party rule. BLOCK then ALLOW reads
  // as BLOCK_THIRD_PARTY, BLOCK twice as BLOCK, and ALLOW here settles it at once.
  if (GetSetting(map, url, T::PELVA_COSMETIC_FILTERING) ==
      CONTENT_SETTING_ALLOW) {
    return ControlType::ALLOW;
  }
  if (map->GetContentSetting(url, GURL(kFirstPartyURL),
                             T::PELVA_COSMETIC_FILTERING) ==
      CONTENT_SETTING_BLOCK) {
    return ControlType::BLOCK;
  }
  return ControlType::BLOCK_THIRD_PARTY;
}

// ---- Fingerprinting -------------------------------------------------------

void SetFingerprintingControlType(HostContentSettingsMap* map,
                                  ControlType type,
                                  const GURL& url) {
  // Ask is the standard protection; the rule is never removed.
  std::optional<ContentSetting> setting =
      SettingFor(type, {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK,
                        CONTENT_SETTING_ASK, CONTENT_SETTING_ASK});
  // BLOCK_THIRD_PARTY and DEFAULT both became ASK, so the getter gives DEFAULT for either.
  if (setting) {
    SetSiteWideRule(map, url, T::PELVA_FINGERPRINTING_V2, *setting);
  }
}

ControlType GetFingerprintingControlType(HostContentSettingsMap* map,
                                         const GURL& url) {
  ContentSetting setting = GetFingerprintingSettingFromRules(
      map->GetSettingsForOneType(T::PELVA_FINGERPRINTING_V2), url);
  switch (setting) {
    case CONTENT_SETTING_DEFAULT:
    case CONTENT_SETTING_ASK:
      return ControlType::DEFAULT;
    case CONTENT_SETTING_BLOCK:
      // The stored rule is kept when strict mode is hidden; it is only reported as the default,
      // and reads as BLOCK again once the feature is on.
      return base::FeatureList::IsEnabled(
                 features::kPelvaShowStrictFingerprintingMode)
                 ? ControlType::BLOCK
                 : ControlType::DEFAULT;
    case CONTENT_SETTING_ALLOW:
      return ControlType::ALLOW;
    default:
      return ControlType::BLOCK;
  }
}

// ---- Cookies --------------------------------------------------------------

void SetCookieControlType(HostContentSettingsMap* map,
                          PrefService* profile_prefs,
                          ControlType type,
                          const GURL& url) {
  if (type != ControlType::ALLOW && type != ControlType::BLOCK &&
      type != ControlType::BLOCK_THIRD_PARTY) {
    return;
  }
  auto [site, domain] = GetHostAndDomainPatterns(url);
  if (!site.IsValid()) {
    return;
  }
  const auto wildcard = ContentSettingsPattern::Wildcard();

  // For all sites two global values are set instead of site rules. BLOCK_THIRD_PARTY gives an
  // ALLOW default with kBlockThirdParty, BLOCK gives a BLOCK default with the same mode, and ALLOW
  // gives ALLOW with kOff.
  if (site == wildcard) {
    map->SetDefaultContentSetting(T::COOKIES, type == ControlType::BLOCK
                                                  ? CONTENT_SETTING_BLOCK
                                                  : CONTENT_SETTING_ALLOW);
    profile_prefs->SetInteger(
        prefs::kCookieControlsMode,
        static_cast<int>(content_settings::CookieControlsMode::kOff));
    if (type != ControlType::ALLOW) {
      profile_prefs->SetInteger(
          prefs::kCookieControlsMode,
          static_cast<int>(
              content_settings::CookieControlsMode::kBlockThirdParty));
    }
    return;
  }

  // Referrers follow cookies: ALLOW here is what AreReferrersAllowed looks for, and the other two
  // types block them.
  SetSiteRule(map, site, wildcard, T::PELVA_REFERRERS,
              type == ControlType::ALLOW ? CONTENT_SETTING_ALLOW
                                         : CONTENT_SETTING_BLOCK);
  switch (type) {
    case ControlType::ALLOW:
    case ControlType::BLOCK:
      // Drops the domain rule a former BLOCK_THIRD_PARTY left. Being narrower than the wildcard
      // rule below, it would go on allowing first-party cookies under BLOCK.
      SetSiteRule(map, domain, site, T::PELVA_COOKIES, CONTENT_SETTING_DEFAULT);
      SetSiteRule(map, wildcard, site, T::PELVA_COOKIES,
                  type == ControlType::ALLOW ? CONTENT_SETTING_ALLOW
                                             : CONTENT_SETTING_BLOCK);
      break;
    case ControlType::BLOCK_THIRD_PARTY:
      SetSiteRule(map, wildcard, site, T::PELVA_COOKIES, CONTENT_SETTING_BLOCK);
      SetSiteRule(map, domain, site, T::PELVA_COOKIES, CONTENT_SETTING_ALLOW);
      break;
    default:
      break;
  }
}

ControlType GetCookieControlType(
    HostContentSettingsMap* map,
    const content_settings::CookieSettings* cookie_settings,
    const GURL& url) {
  const auto wildcard = ContentSettingsPattern::Wildcard();
  // Only a rule written for a site counts; the type's own default does not.
  auto specific_setting = [&](const GURL& primary, const GURL& secondary) {
    content_settings::SettingInfo info;
    base::Value value =
        map->GetWebsiteSetting(primary, secondary, T::PELVA_COOKIES, &info);
    // Both patterns are compared, as SetCookieControlType writes rules with a wildcard primary and
    // a site secondary.
    if (info.primary_pattern == wildcard &&
        info.secondary_pattern == wildcard) {
      return CONTENT_SETTING_DEFAULT;
    }
    return ValueToContentSetting(value);
  };
  // The empty primary URL matches only a wildcard primary, so this is the setting for other sites'
  // cookies; the next line asks for the site's own cookies on its own page.
  ContentSetting third_party = specific_setting(GURL(), url);
  ContentSetting first_party = specific_setting(url, url);

  if (third_party == CONTENT_SETTING_DEFAULT ||
      first_party == CONTENT_SETTING_DEFAULT) {
    const bool default_blocked =
        cookie_settings->GetDefaultCookieSetting() == CONTENT_SETTING_BLOCK;
    // Each gap is filled on its own, so a site rule for one party survives. With no rule, an ALLOW
    // default and third parties blocked, this gives BLOCK and ALLOW, hence BLOCK_THIRD_PARTY.
    if (third_party == CONTENT_SETTING_DEFAULT) {
      third_party =
          default_blocked || cookie_settings->ShouldBlockThirdPartyCookies()
              ? CONTENT_SETTING_BLOCK
              : CONTENT_SETTING_ALLOW;
    }
    if (first_party == CONTENT_SETTING_DEFAULT) {
      first_party =
          default_blocked ? CONTENT_SETTING_BLOCK : CONTENT_SETTING_ALLOW;
    }
  }
  if (third_party == CONTENT_SETTING_ALLOW) {
    return ControlType::ALLOW;
  }
  return first_party == CONTENT_SETTING_BLOCK ? ControlType::BLOCK
                                              : ControlType::BLOCK_THIRD_PARTY;
}

bool AreReferrersAllowed(HostContentSettingsMap* map, const GURL& url) {
  return GetSetting(map, url, T::PELVA_REFERRERS) == CONTENT_SETTING_ALLOW;
}

// ---- HTTPS upgrades -------------------------------------------------------

void SetHttpsUpgradeControlType(HostContentSettingsMap* map,
                                ControlType type,
                                const GURL& url) {
  if (IsUnsupportedNonEmptyURL(url)) {
    return;
  }
  // BLOCK is strict mode and BLOCK_THIRD_PARTY standard mode, stored as ASK; ShouldUpgradeToHttps
  // reads these settings.
  std::optional<ContentSetting> setting =
      SettingFor(type, {CONTENT_SETTING_ALLOW, CONTENT_SETTING_BLOCK,
                        CONTENT_SETTING_ASK, CONTENT_SETTING_DEFAULT});
  if (!setting) {
    return;
  }
  SetSiteWideRule(map, url, T::PELVA_HTTPS_UPGRADE, *setting);
  // A new choice forgets the sites the user let load over HTTP.
  if (url.is_empty()) {
    map->ClearSettingsForOneType(T::HTTP_ALLOWED);
  } else {
    // An empty value deletes the entry, which is keyed by the https form of the host, without its
    // port.
    map->SetWebsiteSettingDefaultScope(GURL("https://" + url.host()), GURL(),
                                       T::HTTP_ALLOWED, base::Value());
  }
}

ControlType GetHttpsUpgradeControlType(HostContentSettingsMap* map,
                                       const GURL& url) {
  if (IsUnsupportedNonEmptyURL(url)) {
    // A page that is not http(s) has nothing to upgrade, which ALLOW expresses.
    return ControlType::ALLOW;
  }
  switch (GetSetting(map, url, T::PELVA_HTTPS_UPGRADE)) {
    case CONTENT_SETTING_ALLOW:
      return ControlType::ALLOW;
    case CONTENT_SETTING_BLOCK:
      return ControlType::BLOCK;
    case CONTENT_SETTING_ASK:
      return ControlType::BLOCK_THIRD_PARTY;
    default:
      return ControlType::DEFAULT;
  }
}

// ---- Scripts and first-party storage ----------------------------------------

void SetNoScriptControlType(HostContentSettingsMap* map,
                            ControlType type,
                            const GURL& url) {
  // Only ALLOW lets scripts run; every other type, DEFAULT included, stores BLOCK.
  SetSiteWideRule(map, url, T::JAVASCRIPT,
                  type == ControlType::ALLOW ? CONTENT_SETTING_ALLOW
                                             : CONTENT_SETTING_BLOCK);
}

ControlType GetNoScriptControlType(HostContentSettingsMap* map,
                                   const GURL& url) {
  return GetSetting(map, url, T::JAVASCRIPT) == CONTENT_SETTING_ALLOW
             ? ControlType::ALLOW
             : ControlType::BLOCK;
}

void SetForgetFirstPartyStorageEnabled(HostContentSettingsMap* map,
                                       bool enabled,
                                       const GURL& url) {
  ContentSettingsPattern domain = GetDomainPatternFromURL(url);
  if (!domain.IsValid()) {
    return;
  }
  // The stored setting says remember, so it is the reverse of `enabled`: forgetting on is BLOCK.
  SetSiteRule(map, domain, ContentSettingsPattern::Wildcard(),
              T::PELVA_REMEMBER_1P_STORAGE,
              enabled ? CONTENT_SETTING_BLOCK : CONTENT_SETTING_ALLOW);
}

bool GetForgetFirstPartyStorageEnabled(HostContentSettingsMap* map,
                                       const GURL& url) {
  // The URL is both primary and secondary: the site on its own page.
  return map->GetContentSetting(url, url, T::PELVA_REMEMBER_1P_STORAGE) ==
         CONTENT_SETTING_BLOCK;
}

}  // namespace pelva_palisar
