// Watches the chain's device list for the sync service: it records the
// chain's size, answers a pending join once this device is listed, and
// tells the service when another device removed this one. It also counts
// the history visits that sync knows of.
//
//   auto delegate = std::make_unique<PelvaSyncServiceImplDelegate>(
//       device_info_service, history_service);
//
// Threading: the UI thread.

#ifndef BROWSER_SYNC_PELVA_SYNC_SERVICE_IMPL_DELEGATE_H_
#define BROWSER_SYNC_PELVA_SYNC_SERVICE_IMPL_DELEGATE_H_

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/scoped_observation.h"
#include "components/sync/service/sync_service_impl_delegate.h"
#include "components/sync_device_info/device_info_tracker.h"

namespace history {
class HistoryService;
}

namespace syncer {

class DeviceInfoSyncService;
class LocalDeviceInfoProvider;

class PelvaSyncServiceImplDelegate : public SyncServiceImplDelegate,
                                     public DeviceInfoTracker::Observer {
 public:
  // Both outlive the delegate; `history_service` is null while history is
  // not saved.
  PelvaSyncServiceImplDelegate(DeviceInfoSyncService* device_info_sync_service,
                               history::HistoryService* history_service);
  PelvaSyncServiceImplDelegate(const PelvaSyncServiceImplDelegate&) = delete;
  PelvaSyncServiceImplDelegate& operator=(const PelvaSyncServiceImplDelegate&) =
      delete;
  ~PelvaSyncServiceImplDelegate() override;

  // SyncServiceImplDelegate:
  void StopWatchingDevices() override;
  void WatchDevices() override;
  void SetOwnDeviceListedCallback(base::OnceClosure callback) override;
  void GetKnownToSyncHistoryCount(
      base::OnceCallback<void(int64_t)> callback) override;

  // DeviceInfoTracker::Observer:
  void OnDeviceInfoChange() override;

 private:
  void OnSelfDeviceInfoDeleted();

  LocalDeviceInfoProvider* const local_device_info_provider_;
  DeviceInfoTracker* const device_info_tracker_;
  history::HistoryService* const history_service_;
  base::ScopedObservation<DeviceInfoTracker, DeviceInfoTracker::Observer>
      device_info_observer_{this};
  base::OnceClosure own_device_listed_callback_;
  base::WeakPtrFactory<PelvaSyncServiceImplDelegate> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // BROWSER_SYNC_PELVA_SYNC_SERVICE_IMPL_DELEGATE_H_
