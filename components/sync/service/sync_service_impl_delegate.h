// What the chain's sync service needs of the browser around it: watching the
// chain's device list and counting the synced history. The browser's implementation lives with the browser
// (browser/sync/); tests use their own.
// Threading: the UI thread.

#ifndef COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_IMPL_DELEGATE_H_
#define COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_IMPL_DELEGATE_H_

#include <stdint.h>

#include "base/functional/callback.h"

namespace syncer {

class PelvaSyncServiceImpl;

class SyncServiceImplDelegate {
 public:
  virtual ~SyncServiceImplDelegate() = default;

  virtual void StopWatchingDevices() = 0;
  virtual void WatchDevices() = 0;
  // Runs `callback` once, the next time this device is seen in the list.
  virtual void SetOwnDeviceListedCallback(base::OnceClosure callback) = 0;
  // The history visits sync knows of (0 when there are none to count).
  virtual void GetKnownToSyncHistoryCount(
      base::OnceCallback<void(int64_t)> callback) = 0;

  // Set by the service's constructor; the service outlives its delegate.
  void set_sync_service(PelvaSyncServiceImpl* sync_service) {
    sync_service_ = sync_service;
  }

 protected:
  PelvaSyncServiceImpl* sync_service_ = nullptr;
};

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_IMPL_DELEGATE_H_
