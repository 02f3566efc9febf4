/*
 * Decides whether a URL may use cookies or storage under a given top-level page. The context is
 * first reduced to one first-party URL, then the matching content setting is looked up and the
 * third-party block applied on top. An embedder can register one process-wide decision object; the
 * public checks for full, ephemeral and storage access consult it and fall back to built-in
 * answers when there is none.
 */
#include "components/content_settings/core/common/cookie_settings_base.h"

#include "base/feature_list.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "net/base/features.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

namespace content_settings {

namespace {

// Not owned: nothing here deletes the object, so it must stay alive for as long as it is
// registered. Null means no embedder.
const CookieSettingsBase::EmbedderDecisions* g_decisions = nullptr;

}  // namespace

// static
void CookieSettingsBase::SetEmbedderDecisions(
    const EmbedderDecisions* decisions) {
  g_decisions = decisions;
}

// static
GURL CookieSettingsBase::GetFirstPartyURL(
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin) {
  // The top frame's origin wins when known. Otherwise the site for cookies stands in, and its
  // representative URL is empty when that site is null.
  if (top_frame_origin) {
    return top_frame_origin->GetURL();
  }
  return site_for_cookies.RepresentativeUrl();
}

ContentSetting CookieSettingsBase::GetCookieSettingInternal(
    const GURL& url,
    const GURL& first_party_url,
    net::CookieSettingOverrides overrides,
    SettingInfo* info) const {
  SettingInfo local_info;
  // The pattern test further down needs the matched rule's patterns even when the caller passes
  // null, as IsAllowedInContext() does.
  SettingInfo* setting_info = info ? info : &local_info;
  ContentSetting setting =
      GetContentSetting(url, first_party_url, setting_info);
  // The third-party block can only tighten an allowed result, so a refusal is returned unchanged.
  if (!IsAllowed(setting) || !ShouldBlockThirdPartyCookies()) {
    return setting;
  }
  // Compares registrable domains: a.example.com and b.example.com are the same party. An empty
  // first-party URL shares a domain with nothing and so counts as third party.
  const bool third_party = !net::registry_controlled_domains::SameDomainOrHost(
      url, first_party_url,
      net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  // A rule naming the URL, or one allowing third parties under this first
  // party, beats the third-party block; the profile-wide one does not.
  const ContentSettingsPattern wildcard = ContentSettingsPattern::Wildcard();
  if (third_party && setting_info->primary_pattern == wildcard &&
      setting_info->secondary_pattern == wildcard) {
    return CONTENT_SETTING_BLOCK;
  }
  return setting;
}

bool CookieSettingsBase::IsAllowedInContext(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides) const {
  return IsAllowed(GetCookieSettingInternal(
      url, GetFirstPartyURL(site_for_cookies, top_frame_origin), overrides,
      nullptr));
}

bool CookieSettingsBase::IsFullCookieAccessAllowed(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides) const {
  // Worked out first and passed along, so the embedder can keep or replace it.
  // IsAllowedInContext() does not consult g_decisions itself; a hook that calls back into this
  // method with g_decisions still set would enter itself again.
  const bool allowed =
      IsAllowedInContext(url, site_for_cookies, top_frame_origin, overrides);
  if (!g_decisions) {
    return allowed;
  }
  return g_decisions->IsFullCookieAccessAllowed(
      *this, url, site_for_cookies, top_frame_origin, overrides, allowed);
}

bool CookieSettingsBase::ShouldUseEphemeralStorage(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin) const {
  // Without an embedder the answer is false.
  return g_decisions && g_decisions->ShouldUseEphemeralStorage(
                            *this, url, site_for_cookies, top_frame_origin);
}

bool CookieSettingsBase::ShouldUseFirstPartyEphemeralStorage(
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides) const {
  return g_decisions &&
         g_decisions->ShouldUseFirstPartyEphemeralStorage(
             *this, site_for_cookies, top_frame_origin, overrides);
}

bool CookieSettingsBase::IsEphemeralCookieAccessAllowed(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides) const {
  // With no embedder there is no separate ephemeral mode, so this equals full access. The hook
  // below gets no precomputed result, unlike the one for full access.
  if (!g_decisions) {
    return IsFullCookieAccessAllowed(url, site_for_cookies, top_frame_origin,
                                     overrides);
  }
  return g_decisions->IsEphemeralCookieAccessAllowed(
      *this, url, site_for_cookies, top_frame_origin, overrides);
}

bool CookieSettingsBase::IsPartitionedStorageAllowed(
    const GURL& url,
    const GURL& first_party_url) const {
  // False here means that partitioning does not apply, not that storage is refused: for a
  // same-site URL, IsStorageAccessAllowed() has already asked the ordinary cookie check.
  if (!base::FeatureList::IsEnabled(
          net::features::kThirdPartyStoragePartitioning) ||
      !first_party_url.is_valid() ||
      net::registry_controlled_domains::SameDomainOrHost(
          url, first_party_url,
          net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES)) {
    return false;
  }
  // Partitioned storage carries nothing across top-level sites, so only a
  // rule refusing the URL itself stops it, not the third-party block.
  return IsAllowed(GetContentSetting(url, first_party_url, nullptr));
}

bool CookieSettingsBase::IsStorageAccessAllowed(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides) const {
  // A third-party URL stopped only by the third-party block fails the first check but can pass the
  // second, which reads the content setting directly. A rule that blocks the URL itself fails
  // both.
  const bool allowed =
      IsAllowedInContext(url, site_for_cookies, top_frame_origin, overrides) ||
      IsPartitionedStorageAllowed(
          url, GetFirstPartyURL(site_for_cookies, top_frame_origin));
  if (!g_decisions) {
    return allowed;
  }
  return g_decisions->IsStorageAccessAllowed(
      *this, url, site_for_cookies, top_frame_origin, overrides, allowed);
}

}  // namespace content_settings
