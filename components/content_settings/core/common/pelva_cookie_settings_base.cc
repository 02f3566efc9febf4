/*
 * Decides cookie and storage access for a request from the top-level site's cookie setting for
 * itself, the request's own setting and two feature flags. One decisions object without fields is
 * handed to CookieSettingsBase by the install function and plays no part before that. Its methods
 * query the settings object they are given. For full access and for storage they also start from
 * the platform's verdict, which storage can only narrow but full access can also widen. A third
 * party gets ephemeral storage where full access is refused although the first party accepts
 * cookies for itself, so that decision builds on the full-access one.
 */
#include "components/content_settings/core/common/pelva_cookie_settings_base.h"

#include <array>
#include <utility>

#include "base/feature_list.h"
#include "base/no_destructor.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

#ifndef TESSAL_ENTITY_MAIN_DOMAIN
#define TESSAL_ENTITY_MAIN_DOMAIN "weblog.example"
#endif
#ifndef TESSAL_ENTITY_CONTENT_DOMAIN
#define TESSAL_ENTITY_CONTENT_DOMAIN "weblogcontent.example"
#endif

namespace content_settings {

namespace {

bool IsFirstPartyEphemeralStorageOn() {
  return base::FeatureList::IsEnabled(
      net::features::kPelvaFirstPartyEphemeralStorage);
}

// Private registries count as registries here, so two hosts registered directly under the same
// private suffix are different sites. Hosts without a registrable domain, such as IP addresses,
// match only when they are identical.
bool SameDomainOrHost(const GURL& a, const GURL& b) {
  return net::registry_controlled_domains::SameDomainOrHost(
      a, b, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
}

// The first party's setting for itself.
ContentSetting GetFirstPartySetting(const CookieSettingsBase& settings,
                                    const GURL& first_party_url,
                                    net::CookieSettingOverrides overrides) {
  return settings.GetCookieSettingInternal(first_party_url, first_party_url,
                                           overrides, nullptr);
}

struct EntityPair {
  ContentSettingsPattern url_pattern;
  ContentSettingsPattern first_party_pattern;
};

// One service's main and content domains count as one first party.
const std::array<EntityPair, 2>& GetFullCookieAccessEntityPairs() {
  static const base::NoDestructor<std::array<EntityPair, 2>> pairs([] {
    const auto main = ContentSettingsPattern::FromString(
        "https://[*.]" TESSAL_ENTITY_MAIN_DOMAIN);
    const auto content = ContentSettingsPattern::FromString(
        "https://[*.]" TESSAL_ENTITY_CONTENT_DOMAIN);
    return std::array<EntityPair, 2>{EntityPair{content, main},
                                     EntityPair{main, content}};
  }());
  return *pairs;
}

class PelvaCookieSettingsDecisions
    : public CookieSettingsBase::EmbedderDecisions {
 public:
  bool IsFullCookieAccessAllowed(
      const CookieSettingsBase& settings,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides,
      bool platform_allowed) const override {
    const bool fpes_feature = IsFirstPartyEphemeralStorageOn();
    // Without first-party ephemeral storage nothing below can overturn the platform's yes, so the
    // lookups are skipped.
    if (platform_allowed && !fpes_feature) {
      return true;
    }
    const GURL first_party_url = CookieSettingsBase::GetFirstPartyURL(
        site_for_cookies, top_frame_origin);
    bool first_party_is_1pes = false;
    bool first_party_allows_third_parties = false;
    if (fpes_feature) {
      first_party_is_1pes = ShouldUseFirstPartyEphemeralStorage(
          settings, site_for_cookies, top_frame_origin, overrides);
      if (!first_party_is_1pes) {
        SettingInfo info;
        const ContentSetting setting = settings.GetCookieSettingInternal(
            first_party_url, first_party_url, overrides, &info);
        const auto wildcard = ContentSettingsPattern::Wildcard();
        first_party_allows_third_parties = setting == CONTENT_SETTING_ALLOW &&
                                           info.primary_pattern == wildcard &&
                                           info.secondary_pattern != wildcard;
      }
    }
    // The platform's yes stands unless the top-level site is 1PES. From here on the platform has
    // said no, and the remaining checks look for a reason to allow after all.
    if (platform_allowed) {
      return !first_party_is_1pes;
    }
    // This comes before the exceptions below, so a first party that blocks its own cookies gets
    // neither the same-site nor the paired-domain access.
    if (!CookieSettingsBase::IsAllowed(
            GetFirstPartySetting(settings, first_party_url, overrides))) {
      return false;
    }
    if (SameDomainOrHost(url, first_party_url)) {
      return true;
    }
    for (const EntityPair& pair : GetFullCookieAccessEntityPairs()) {
      if (pair.url_pattern.Matches(url) &&
          pair.first_party_pattern.Matches(first_party_url)) {
        return true;
      }
    }
    // The flag is set only while first-party ephemeral storage is on, so this last exception needs
    // that feature. The request's own setting is looked up with an empty first party, independent
    // of the site embedding it.
    return first_party_allows_third_parties &&
           settings.GetContentSetting(url, GURL(), nullptr) ==
               CONTENT_SETTING_SESSION_ONLY;
  }

  bool ShouldUseEphemeralStorage(
      const CookieSettingsBase& settings,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin) const override {
    if (!base::FeatureList::IsEnabled(net::features::kPelvaEphemeralStorage)) {
      return false;
    }
    const GURL first_party_url = CookieSettingsBase::GetFirstPartyURL(
        site_for_cookies, top_frame_origin);
    // Without a valid top-level URL there is no site whose setting could be consulted.
    if (!first_party_url.is_valid()) {
      return false;
    }
    // This question comes without overrides, so both lookups in this method use an empty set.
    const ContentSetting first_party_setting = GetFirstPartySetting(
        settings, first_party_url, net::CookieSettingOverrides());
    // A 1PES site's own requests are ephemeral too.
    if (IsFirstPartyEphemeralStorageOn() &&
        first_party_setting == CONTENT_SETTING_SESSION_ONLY) {
      return true;
    }
    if (SameDomainOrHost(url, first_party_url)) {
      return false;
    }
    // A first party that blocks cookies gets no ephemeral third parties.
    return !settings.IsFullCookieAccessAllowed(url, site_for_cookies,
                                               top_frame_origin,
                                               net::CookieSettingOverrides()) &&
           CookieSettingsBase::IsAllowed(first_party_setting);
  }

  bool ShouldUseFirstPartyEphemeralStorage(
      const CookieSettingsBase& settings,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides) const override {
    // With the feature off, a session-only rule has no 1PES meaning and the platform's handling of
    // it stays untouched.
    if (!IsFirstPartyEphemeralStorageOn()) {
      return false;
    }
    const GURL first_party_url = CookieSettingsBase::GetFirstPartyURL(
        site_for_cookies, top_frame_origin);
    return GetFirstPartySetting(settings, first_party_url, overrides) ==
           CONTENT_SETTING_SESSION_ONLY;
  }

  bool IsEphemeralCookieAccessAllowed(
      const CookieSettingsBase& settings,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides) const override {
    // The caller's overrides reach only the second half. Either kind of access is enough, so this
    // says that cookies may be used but not which storage holds them.
    return ShouldUseEphemeralStorage(settings, url, site_for_cookies,
                                     top_frame_origin) ||
           settings.IsFullCookieAccessAllowed(url, site_for_cookies,
                                              top_frame_origin, overrides);
  }

  // A frame under a 1PES site gets ephemeral storage, never regular.
  bool IsStorageAccessAllowed(
      const CookieSettingsBase& settings,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides,
      bool platform_allowed) const override {
    return platform_allowed &&
           !ShouldUseFirstPartyEphemeralStorage(settings, site_for_cookies,
                                                top_frame_origin, overrides);
  }
};

}  // namespace

void InstallPelvaCookieSettingsDecisions() {
  // NoDestructor keeps the object alive until the process ends, so the pointer handed over never
  // dangles, and a second call passes the same one.
  static const base::NoDestructor<PelvaCookieSettingsDecisions> decisions;
  CookieSettingsBase::SetEmbedderDecisions(decisions.get());
}

std::string URLToEphemeralStorageDomain(const GURL& url) {
  std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
      url, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (domain.empty()) {
    const url::Origin origin = url::Origin::Create(url);
    domain = origin.opaque() ? std::string() : origin.host();
  }
  return domain;
}

}  // namespace content_settings
