#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_OBSERVER_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_OBSERVER_H_

#include "base/observer_list_types.h"

namespace syncer {

class SyncServiceImpl;

// Told whenever the sync service's state may have changed.
class SyncServiceObserver : public base::CheckedObserver {
 public:
  virtual void OnStateChanged(SyncServiceImpl* sync) {}
  // The service shuts down: stop observing it.
  virtual void OnSyncShutdown(SyncServiceImpl* sync) {}
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_OBSERVER_H_
