// Shows the sync chain's notices in the first window's active tab whenever
// the profile's sync service changes: the account-deleted notice while it
// is pending, and the seed-decrypt notice while the stored seed does not
// decrypt and the user has not dismissed it.
//
//   PelvaSyncAlertsServiceFactory::GetInstance();  // at start-up
//
// Threading: the UI thread.

#ifndef BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_H_
#define BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_H_

#include "base/scoped_observation.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync/service/sync_service_observer.h"

class Profile;

namespace syncer {
class PelvaSyncServiceImpl;
}

// The profile's sync chain service; null with "disable-sync", when a policy
// disables sync, or when the profile has none (or only the platform's own).
syncer::PelvaSyncServiceImpl* GetPelvaSyncServiceIfAllowed(Profile* profile);
// Whether `sync`'s stored seed is there but does not decrypt; the words of a
// readable seed are wiped at once.
bool IsPelvaSyncSeedUnreadable(const syncer::PelvaSyncServiceImpl& sync);

class PelvaSyncAlertsService : public KeyedService,
                               public syncer::SyncServiceObserver {
 public:
  // `profile` outlives the service.
  explicit PelvaSyncAlertsService(Profile* profile);
  PelvaSyncAlertsService(const PelvaSyncAlertsService&) = delete;
  PelvaSyncAlertsService& operator=(const PelvaSyncAlertsService&) = delete;
  ~PelvaSyncAlertsService() override;

  // syncer::SyncServiceObserver:
  void OnStateChanged(syncer::SyncServiceImpl* sync) override;
  void OnSyncShutdown(syncer::SyncServiceImpl* sync) override;

 private:
  Profile* const profile_;
  base::ScopedObservation<syncer::SyncServiceImpl, syncer::SyncServiceObserver>
      sync_observation_{this};
};

#endif  // BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_H_
