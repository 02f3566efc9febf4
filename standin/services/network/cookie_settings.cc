/*
 * Decides cookie access from an ordered rule list and the shared logic of the base class. Both
 * access checks ask IsEphemeralCookieAccessAllowed with the same arguments, so a single cookie and
 * a request's whole list get the same verdict. The delegate at the end puts the ephemeral storage
 * question to a settings object that it does not own.
 */
#include "services/network/cookie_settings.h"

#include <utility>

#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/content_settings_pattern.h"

namespace network {

CookieSettings::CookieSettings() = default;
CookieSettings::~CookieSettings() = default;

ContentSetting CookieSettings::GetContentSetting(
    const GURL& primary_url,
    const GURL& secondary_url,
    content_settings::SettingInfo* info) const {
  // Both patterns must match, and the first such rule wins. A blocking rule for one site therefore
  // has to stand before a wildcard rule that allows everything, or it is never reached.
  for (const ContentSettingPatternSource& rule : rules_) {
    if (rule.primary_pattern.Matches(primary_url) &&
        rule.secondary_pattern.Matches(secondary_url)) {
      if (info) {
        info->primary_pattern = rule.primary_pattern;
        info->secondary_pattern = rule.secondary_pattern;
      }
      return rule.GetContentSetting();
    }
  }
  // With no matching rule, `info` reports wildcards, so a caller that passes it gets patterns on
  // either path.
  if (info) {
    info->primary_pattern = ContentSettingsPattern::Wildcard();
    info->secondary_pattern = ContentSettingsPattern::Wildcard();
  }
  return CONTENT_SETTING_ALLOW;
}

// The embedder's decision covers ephemeral accesses; without it the answer
// is the full-access decision.
bool CookieSettings::IsCookieAccessible(
    const net::CanonicalCookie& cookie,
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides) const {
  return IsEphemeralCookieAccessAllowed(url, site_for_cookies, top_frame_origin,
                                        overrides);
}

bool CookieSettings::AnnotateAndMoveUserBlockedCookies(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin,
    net::CookieSettingOverrides overrides,
    std::vector<net::CanonicalCookie>& maybe_included,
    std::vector<net::CanonicalCookie>& excluded) const {
  if (IsEphemeralCookieAccessAllowed(url, site_for_cookies, top_frame_origin,
                                     overrides)) {
    return true;
  }
  // The verdict is for the whole request, so either no cookie moves or all do. They are appended
  // after whatever `excluded` already holds, and the clear drops the moved-from objects left
  // behind.
  for (net::CanonicalCookie& cookie : maybe_included) {
    excluded.push_back(std::move(cookie));
  }
  maybe_included.clear();
  return false;
}

bool CookieAccessDelegateImpl::ShouldUseEphemeralStorage(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin) const {
  // Null settings answer false before the pointer is used.
  return cookie_settings_ && cookie_settings_->ShouldUseEphemeralStorage(
                                 url, site_for_cookies, top_frame_origin);
}

}  // namespace network
