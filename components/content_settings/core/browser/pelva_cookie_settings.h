// A profile's cookie settings with the storage origins of ephemeral
// storage: each (top-level site's ephemeral storage domain, requesting
// origin) pair gets one opaque storage origin, kept for the profile's whole
// life so that a frame finds its ephemeral area again after a clean-up, and
// forgotten only when the profile shuts down.
//
//   auto settings = PelvaCookieSettings::Create(map, prefs, false);
//   settings->AllowEphemeralStorageAccess(frame_origin, sfc, top_origin);
//
// Threading: AllowEphemeralStorageAccess() on any thread, under the
// settings' lock; the rest as the platform's cookie settings.

#ifndef COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_COOKIE_SETTINGS_H_
#define COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_COOKIE_SETTINGS_H_

#include <optional>
#include <string>

#include "base/containers/flat_map.h"
#include "base/memory/scoped_refptr.h"
#include "base/thread_annotations.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "net/cookies/site_for_cookies.h"
#include "url/origin.h"

namespace content_settings {

class PelvaCookieSettings : public CookieSettings {
 public:
  // The factory's builder; the map and the preferences must outlive it.
  static scoped_refptr<CookieSettings> Create(HostContentSettingsMap* map,
                                              PrefService* prefs,
                                              bool is_incognito);

  PelvaCookieSettings(HostContentSettingsMap* map,
                      PrefService* prefs,
                      bool is_incognito);

  // CookieSettings:
  // The storage origin of `origin`'s ephemeral area under the top-level
  // site, none when its storage is not ephemeral there.
  std::optional<url::Origin> AllowEphemeralStorageAccess(
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin) override;
  void ShutdownOnUIThread() override;

 private:
  ~PelvaCookieSettings() override;

  // Ephemeral storage domain → requesting origin → storage origin. Only
  // ever added to while the profile lives.
  base::flat_map<std::string, base::flat_map<url::Origin, url::Origin>>
      ephemeral_storage_origins_ GUARDED_BY(lock());
};

}  // namespace content_settings

#endif  // COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_COOKIE_SETTINGS_H_
