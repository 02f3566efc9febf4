// The cookie decisions that the browser and the network service share: the
// setting of a URL's cookies in a first-party context, with third-party
// blocking applied, and whether an access may use the real cookie jar. The
// embedder may change the decisions through one installed hook.
//
//   if (settings->IsFullCookieAccessAllowed(url, site_for_cookies, top,
//                                           net::CookieSettingOverrides())) {
//     ...
//   }
//
// Threading: any thread, as far as the subclass's settings allow. The hook is
// installed once at start-up, before any decision, and outlives them all.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_COOKIE_SETTINGS_BASE_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_COOKIE_SETTINGS_BASE_H_

#include <optional>

#include "components/content_settings/core/common/content_settings.h"
#include "net/cookies/cookie_setting_override.h"
#include "net/cookies/site_for_cookies.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content_settings {

struct SettingInfo;

// The user's choice for third-party cookies, stored in
// "profile.cookie_controls_mode".
enum class CookieControlsMode {
  kOff = 0,
  kBlockThirdParty = 1,
  kIncognitoOnly = 2,
};

class CookieSettingsBase {
 public:
  // The embedder's changes to the decisions. Each method that receives the
  // platform's answer returns the embedder's instead.
  class EmbedderDecisions {
   public:
    virtual ~EmbedderDecisions() = default;
    virtual bool IsFullCookieAccessAllowed(
        const CookieSettingsBase& settings,
        const GURL& url,
        const net::SiteForCookies& site_for_cookies,
        const std::optional<url::Origin>& top_frame_origin,
        net::CookieSettingOverrides overrides,
        bool platform_allowed) const = 0;
    virtual bool ShouldUseEphemeralStorage(
        const CookieSettingsBase& settings,
        const GURL& url,
        const net::SiteForCookies& site_for_cookies,
        const std::optional<url::Origin>& top_frame_origin) const = 0;
    virtual bool ShouldUseFirstPartyEphemeralStorage(
        const CookieSettingsBase& settings,
        const net::SiteForCookies& site_for_cookies,
        const std::optional<url::Origin>& top_frame_origin,
        net::CookieSettingOverrides overrides) const = 0;
    virtual bool IsEphemeralCookieAccessAllowed(
        const CookieSettingsBase& settings,
        const GURL& url,
        const net::SiteForCookies& site_for_cookies,
        const std::optional<url::Origin>& top_frame_origin,
        net::CookieSettingOverrides overrides) const = 0;
    virtual bool IsStorageAccessAllowed(
        const CookieSettingsBase& settings,
        const GURL& url,
        const net::SiteForCookies& site_for_cookies,
        const std::optional<url::Origin>& top_frame_origin,
        net::CookieSettingOverrides overrides,
        bool platform_allowed) const = 0;
  };

  // `decisions` (null: the platform's own) must outlive every decision.
  static void SetEmbedderDecisions(const EmbedderDecisions* decisions);

  CookieSettingsBase(const CookieSettingsBase&) = delete;
  CookieSettingsBase& operator=(const CookieSettingsBase&) = delete;

  static bool IsAllowed(ContentSetting setting) {
    return setting == CONTENT_SETTING_ALLOW ||
           setting == CONTENT_SETTING_SESSION_ONLY;
  }
  // The top-frame origin's URL (empty when opaque, "file:///" for a file),
  // else the site-for-cookies' representative URL.
  static GURL GetFirstPartyURL(
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin);

  // The cookies setting of `url` under `first_party_url`; an allow that only
  // the wildcard rule gives turns into block for a third party while
  // third-party cookies are blocked.
  ContentSetting GetCookieSettingInternal(const GURL& url,
                                          const GURL& first_party_url,
                                          net::CookieSettingOverrides overrides,
                                          SettingInfo* info) const;
  // Whether the access may use the real cookie jar.
  bool IsFullCookieAccessAllowed(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides) const;
  // Whether `url`'s storage in that context is an ephemeral area; never
  // without the embedder.
  bool ShouldUseEphemeralStorage(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin) const;
  bool ShouldUseFirstPartyEphemeralStorage(
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides) const;
  // Whether the access may go ahead, ephemerally or with full access.
  bool IsEphemeralCookieAccessAllowed(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides) const;
  // Whether a frame at `url` may use a storage API with regular storage:
  // allowed cookies, or else, with third-party storage partitioning, a
  // third party whose own rule allows it (its storage is then partitioned).
  bool IsStorageAccessAllowed(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      net::CookieSettingOverrides overrides) const;

  // The cookies type's rule for (primary, secondary), with its patterns in
  // `info` when given.
  virtual ContentSetting GetContentSetting(const GURL& primary_url,
                                           const GURL& secondary_url,
                                           SettingInfo* info) const = 0;
  virtual bool ShouldBlockThirdPartyCookies() const = 0;

 protected:
  CookieSettingsBase() = default;
  virtual ~CookieSettingsBase() = default;

 private:
  // The platform's answer: the URL's setting in the first-party context
  // allows cookies.
  bool IsAllowedInContext(const GURL& url,
                          const net::SiteForCookies& site_for_cookies,
                          const std::optional<url::Origin>& top_frame_origin,
                          net::CookieSettingOverrides overrides) const;
  // A third party's storage partitioned by its top-level site is allowed.
  bool IsPartitionedStorageAllowed(const GURL& url,
                                   const GURL& first_party_url) const;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_COOKIE_SETTINGS_BASE_H_
