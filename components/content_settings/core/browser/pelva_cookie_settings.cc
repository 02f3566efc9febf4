/*
 * Gives frames whose storage is ephemeral a lasting opaque storage origin. A request first has to
 * pass the base settings' ephemeral check; then the top frame's ephemeral storage domain and the
 * requesting origin together select an entry in a map that is guarded by the settings' lock.
 * Shutdown runs the base class first and then empties that map.
 */
#include "components/content_settings/core/browser/pelva_cookie_settings.h"

#include "base/memory/ref_counted.h"
#include "base/synchronization/lock.h"
#include "components/content_settings/core/common/pelva_cookie_settings_base.h"
#include "url/gurl.h"

namespace content_settings {

// static
scoped_refptr<CookieSettings> PelvaCookieSettings::Create(
    HostContentSettingsMap* map,
    PrefService* prefs,
    bool is_incognito) {
  return base::MakeRefCounted<PelvaCookieSettings>(map, prefs, is_incognito);
}

PelvaCookieSettings::PelvaCookieSettings(HostContentSettingsMap* map,
                                         PrefService* prefs,
                                         bool is_incognito)
    : CookieSettings(map, prefs, is_incognito) {}

PelvaCookieSettings::~PelvaCookieSettings() = default;

std::optional<url::Origin> PelvaCookieSettings::AllowEphemeralStorageAccess(
    const url::Origin& origin,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin) {
  if (!ShouldUseEphemeralStorage(origin.GetURL(), site_for_cookies,
                                 top_frame_origin)) {
    return std::nullopt;
  }
  const std::string domain = URLToEphemeralStorageDomain(
      top_frame_origin ? top_frame_origin->GetURL() : GURL());
  base::AutoLock guard(lock());
  auto& origins = ephemeral_storage_origins_[domain];
  auto it = origins.find(origin);
  if (it == origins.end()) {
    it = origins.emplace(origin, origin.DeriveNewOpaqueOrigin()).first;
  }
  return it->second;
}

void PelvaCookieSettings::ShutdownOnUIThread() {
  CookieSettings::ShutdownOnUIThread();
  base::AutoLock guard(lock());
  ephemeral_storage_origins_.clear();
}

}  // namespace content_settings
