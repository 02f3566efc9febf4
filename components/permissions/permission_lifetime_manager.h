// Ends permission decisions that were given a lifetime. Every allow or deny
// taken in a prompt with a lifetime is recorded (in
// "permission_lifetime.expirations" for a profile that keeps preferences);
// when the lifetime ends, by the wall clock or when the site's last tab
// closes, the content setting goes back to its default so that the site has
// to ask again.
//
//   manager->PermissionDecided(request, requesting, embedding,
//                              PermissionDecision::kAllow);
//
// A setting the user changes by hand is no longer reset: the change drops
// its record. Expired records are reset at construction, and so is every
// record kept until a site's tabs close (none survives a restart).
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_MANAGER_H_
#define COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_MANAGER_H_

#include <memory>
#include <string>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/scoped_observation.h"
#include "base/time/time.h"
#include "base/timer/wall_clock_timer.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/permissions/expiring_permission_store.h"
#include "components/permissions/permission_request.h"
#include "components/permissions/site_lifetime_watcher.h"

class PrefService;

namespace permissions {

class PermissionLifetimeManager : public KeyedService,
                                  public content_settings::Observer {
 public:
  // `map` and `prefs` (null off the record) must outlive the manager.
  PermissionLifetimeManager(
      HostContentSettingsMap* map,
      PrefService* prefs,
      std::unique_ptr<SiteLifetimeWatcherInterface> watcher);
  PermissionLifetimeManager(const PermissionLifetimeManager&) = delete;
  PermissionLifetimeManager& operator=(const PermissionLifetimeManager&) =
      delete;
  ~PermissionLifetimeManager() override;

  // Records a kept decision (allow or deny) of a request that carries a
  // lifetime; anything else is ignored.
  void PermissionDecided(const PermissionRequest& request,
                         const GURL& requesting_origin,
                         const GURL& embedding_origin,
                         PermissionDecision decision);

  // KeyedService:
  void Shutdown() override;

  // content_settings::Observer:
  void OnContentSettingChanged(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsTypeSet content_type_set) override;

  const ExpiringPermissionStore& store_for_testing() const { return store_; }
  base::Time scheduled_expiry_for_testing() const {
    return base::Time::FromDeltaSinceWindowsEpoch(
        base::Microseconds(scheduled_expiry_));
  }

 private:
  void ExpireGrantsUpTo(int64_t time);
  void OnSiteLifetimeEnded(const std::string& site_key);
  void ResetGrantToDefault(ContentSettingsType type,
                           const GURL& requesting_origin,
                           const GURL& embedding_origin);
  void ResetGrants(
      const std::map<ContentSettingsType, ExpiringPermissionStore::Grants>&
          grants);
  void UpdateExpirationTimer();

  const raw_ptr<HostContentSettingsMap> map_;
  const raw_ptr<PrefService> prefs_;
  std::unique_ptr<SiteLifetimeWatcherInterface> watcher_;
  ExpiringPermissionStore store_;
  std::unique_ptr<base::WallClockTimer> timer_;
  base::ScopedObservation<HostContentSettingsMap, content_settings::Observer>
      map_observation_{this};
  // Microseconds since 1601 the timer is armed for; 0 when it is not.
  int64_t scheduled_expiry_ = 0;
  // Set while the manager's own resets notify it.
  bool removing_permissions_ = false;
  base::WeakPtrFactory<PermissionLifetimeManager> weak_factory_{this};
};

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_PERMISSION_LIFETIME_MANAGER_H_
