// The network service's copy of a profile's cookie settings: the cookies
// rules in precedence order and the third-party switch, as the browser
// sends them, with the shared decisions of the base. It answers whether one
// cookie of a request may be read or set, and moves the cookies that the
// user's settings block aside.
//
//   network::CookieSettings settings;
//   settings.set_content_settings(rules);
//   settings.IsCookieAccessible(cookie, url, sfc, top, overrides);
//
// Threading: the network service's sequence.
#ifndef STANDIN_SERVICES_NETWORK_COOKIE_SETTINGS_H_
#define STANDIN_SERVICES_NETWORK_COOKIE_SETTINGS_H_

#include <optional>
#include <vector>

#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/cookie_settings_base.h"
#include "net/cookies/canonical_cookie.h"

namespace network {

class CookieSettings : public content_settings::CookieSettingsBase {
 public:
  CookieSettings();
  CookieSettings(const CookieSettings&) = delete;
  CookieSettings& operator=(const CookieSettings&) = delete;
  ~CookieSettings() override;

  // The first rule matching (primary, secondary) decides; none is allow.
  void set_content_settings(ContentSettingsForOneType rules) {
    rules_ = std::move(rules);
  }
  void set_block_third_party_cookies(bool block) {
    block_third_party_cookies_ = block;
  }

  bool IsCookieAccessible(const net::CanonicalCookie& cookie,
                          const GURL& url,
                          const net::SiteForCookies& site_for_cookies,
                          const std::optional<url::Origin>& top_frame_origin,
                          net::CookieSettingOverrides overrides) const;
  // Moves every cookie of `maybe_included` to `excluded` when the request
  // may not use them; whether it may.
  bool AnnotateAndMoveUserBlockedCookies(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides,
      std::vector<net::CanonicalCookie>& maybe_included,
      std::vector<net::CanonicalCookie>& excluded) const;

  // content_settings::CookieSettingsBase:
  ContentSetting GetContentSetting(
      const GURL& primary_url,
      const GURL& secondary_url,
      content_settings::SettingInfo* info) const override;
  bool ShouldBlockThirdPartyCookies() const override {
    return block_third_party_cookies_;
  }

 private:
  ContentSettingsForOneType rules_;
  bool block_third_party_cookies_ = false;
};

// What the network stack's cookie code asks of the settings.
class CookieAccessDelegateImpl {
 public:
  // `cookie_settings` (may be null) must outlive the delegate.
  explicit CookieAccessDelegateImpl(const CookieSettings* cookie_settings)
      : cookie_settings_(cookie_settings) {}

  // Whether the access is served from an ephemeral area.
  virtual bool ShouldUseEphemeralStorage(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin) const;

  virtual ~CookieAccessDelegateImpl() = default;

 private:
  const CookieSettings* const cookie_settings_;
};

}  // namespace network

#endif  // STANDIN_SERVICES_NETWORK_COOKIE_SETTINGS_H_
