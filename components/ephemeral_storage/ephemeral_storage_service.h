// A profile's life cycle of ephemeral storage: when the last tab of a site
// leaves, the site's ephemeral area (and, when the user chose to forget it,
// its first-party storage) is cleaned after a keep-alive delay, unless the
// site is opened again first. Forgotten sites awaiting a clean-up are kept
// in a preference, so that a clean-up cut short by an exit runs shortly
// after the next start. It also turns first-party ephemeral storage (1PES)
// on and off by a session-only cookie rule, and hands out one storage token
// per registrable domain for sites made session-only by a rule.
//
//   EphemeralStorageService* service =
//       EphemeralStorageServiceFactory::GetForContext(profile);
//   service->CanEnable1PESForUrl(url, base::BindOnce(&OnAnswer));
//
// Threading: the UI thread. Every posted task and timer is bound to a weak
// pointer: none runs after Shutdown() or destruction.
#ifndef COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_H_
#define COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_H_

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/containers/flat_map.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/time/time.h"
#include "base/timer/timer.h"
#include "base/unguessable_token.h"
#include "base/values.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/ephemeral_storage/ephemeral_storage_service_observer.h"
#include "components/ephemeral_storage/ephemeral_storage_types.h"
#include "components/keyed_service/core/keyed_service.h"

class GURL;
class HostContentSettingsMap;
class PrefService;

namespace content {
class BrowserContext;
}

namespace url {
class Origin;
}

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace ephemeral_storage {

class EphemeralStorageServiceDelegate;

class EphemeralStorageService : public KeyedService {
 public:
  // `context`, `host_content_settings_map` and `prefs` must outlive the
  // service; `prefs` is the context's user preferences.
  EphemeralStorageService(
      content::BrowserContext* context,
      HostContentSettingsMap* host_content_settings_map,
      std::unique_ptr<EphemeralStorageServiceDelegate> delegate,
      PrefService* prefs);
  EphemeralStorageService(const EphemeralStorageService&) = delete;
  EphemeralStorageService& operator=(const EphemeralStorageService&) = delete;
  ~EphemeralStorageService() override;

  // "ephemeral_storage.first_party_storage_origins_to_cleanup".
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // `palisar_down`: Palisar was down, or cookies allowed, on some host that
  // the site's tabs showed; then nothing of the site is cleaned.
  void TLDEphemeralLifetimeDestroyed(
      const std::string& ephemeral_domain,
      const content::StoragePartitionConfig& storage_partition_config,
      bool palisar_down);
  // A new lifetime of the site: cancels its pending clean-up.
  void FirstPartyStorageAreaInUse(
      const std::string& ephemeral_domain,
      const content::StoragePartitionConfig& storage_partition_config);

  // Answers later whether 1PES may be turned on for `url` (its cookie rule
  // is the default and it keeps no cookie or local storage yet), turning it
  // on before answering true. Never answers after Shutdown().
  void CanEnable1PESForUrl(const GURL& url,
                           base::OnceCallback<void(bool)> callback);
  void Set1PESEnabledForUrl(const GURL& url, bool enable);
  // The storage token of the origin's registrable domain, while a site rule
  // (not the default) makes its cookies session-only.
  std::optional<base::UnguessableToken> Get1PESToken(const url::Origin& origin);

  // `observer` is added once and must be removed before it dies.
  void AddObserver(EphemeralStorageServiceObserver* observer);
  void RemoveObserver(EphemeralStorageServiceObserver* observer);

  base::WeakPtr<EphemeralStorageService> GetWeakPtr() {
    return weak_ptr_factory_.GetWeakPtr();
  }

  // KeyedService:
  void Shutdown() override;

 private:
  void ScheduleFirstPartyStorageAreasCleanupOnStartup();
  void CleanupFirstPartyStorageAreasOnStartup();
  void OnCanEnable1PESForUrl(const GURL& url,
                             base::OnceCallback<void(bool)> callback,
                             bool can_enable);
  void ClearEphemeralAreaOnTimer(const TLDEphemeralAreaKey& key,
                                 bool cleanup_tld_ephemeral_area,
                                 bool cleanup_first_party_storage_area);
  void ClearEphemeralArea(const TLDEphemeralAreaKey& key,
                          bool cleanup_tld_ephemeral_area,
                          bool cleanup_first_party_storage_area);
  void CleanupFirstPartyStorageArea(const TLDEphemeralAreaKey& key);
  // Removes every entry equal to the domain's clean-up entry from the
  // preference (and from the start-up copy when `also_startup_copy`).
  void RemoveCleanupEntry(const std::string& ephemeral_domain,
                          bool also_startup_copy);
  bool IsOffTheRecord() const;

  const raw_ptr<content::BrowserContext> context_;
  const raw_ptr<HostContentSettingsMap> host_content_settings_map_;
  const std::unique_ptr<EphemeralStorageServiceDelegate> delegate_;
  const raw_ptr<PrefService> prefs_;
  // The 1PES patterns this service turned on; turned off at Shutdown().
  std::set<ContentSettingsPattern> patterns_to_cleanup_on_shutdown_;
  base::ObserverList<EphemeralStorageServiceObserver> observer_list_;
  const base::TimeDelta tld_ephemeral_area_keep_alive_;
  std::map<TLDEphemeralAreaKey,
           std::unique_ptr<base::OneShotTimer>,
           TLDEphemeralAreaKeyLess>
      tld_ephemeral_areas_to_cleanup_;
  base::flat_map<std::string, base::UnguessableToken> fpes_tokens_;
  // The preference as it stood at construction, for the start-up clean-up.
  base::Value::List first_party_storage_areas_to_cleanup_on_startup_;
  base::OneShotTimer first_party_storage_areas_startup_cleanup_timer_;
  base::WeakPtrFactory<EphemeralStorageService> weak_ptr_factory_{this};
};

}  // namespace ephemeral_storage

#endif  // COMPONENTS_EPHEMERAL_STORAGE_EPHEMERAL_STORAGE_SERVICE_H_
