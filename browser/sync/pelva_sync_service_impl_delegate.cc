/*
 * Turns each change of the device list into one outcome: nothing more while the local entry is
 * unknown, the pending join callback when this device is listed, or a posted call to the sync
 * service when it is not. Observation starts in the constructor and can be stopped and resumed.
 */
#include "browser/sync/pelva_sync_service_impl_delegate.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/task/sequenced_task_runner.h"
#include "components/history/core/browser/history_service.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync_device_info/device_info_sync_service.h"

namespace syncer {

PelvaSyncServiceImplDelegate::PelvaSyncServiceImplDelegate(
    DeviceInfoSyncService* device_info_sync_service,
    history::HistoryService* history_service)
    : local_device_info_provider_(
          device_info_sync_service->GetLocalDeviceInfoProvider()),
      device_info_tracker_(device_info_sync_service->GetDeviceInfoTracker()),
      history_service_(history_service) {
  WatchDevices();
}

PelvaSyncServiceImplDelegate::~PelvaSyncServiceImplDelegate() = default;

void PelvaSyncServiceImplDelegate::StopWatchingDevices() {
  device_info_observer_.Reset();
}

void PelvaSyncServiceImplDelegate::WatchDevices() {
  // A ScopedObservation must not be started twice, so the check makes repeated calls harmless.
  if (!device_info_observer_.IsObserving()) {
    device_info_observer_.Observe(device_info_tracker_);
  }
}

void PelvaSyncServiceImplDelegate::SetOwnDeviceListedCallback(
    base::OnceClosure callback) {
  own_device_listed_callback_ = std::move(callback);
}

void PelvaSyncServiceImplDelegate::GetKnownToSyncHistoryCount(
    base::OnceCallback<void(int64_t)> callback) {
  // This answer comes before the method returns, so callers must be ready for a callback that runs
  // inside the call.
  if (!history_service_) {
    std::move(callback).Run(0);
    return;
  }
  history_service_->GetKnownToSyncCount(base::BindOnce(
      [](base::OnceCallback<void(int64_t)> callback,
         std::optional<int64_t> count) {
        // No count, as from a database that is not open, is passed on as 0.
        std::move(callback).Run(count.value_or(0));
      },
      std::move(callback)));
}

void PelvaSyncServiceImplDelegate::OnDeviceInfoChange() {
  const std::vector<std::unique_ptr<DeviceInfo>> devices =
      device_info_tracker_->GetAllDeviceInfo();
  RecordPelvaSyncStatus(devices.size());

  const DeviceInfo* local = local_device_info_provider_->GetLocalDeviceInfo();
  if (!local) {
    // Without our own entry we cannot tell whether we were removed.
    return;
  }
  for (const auto& device : devices) {
    if (device->guid() == local->guid()) {
      if (own_device_listed_callback_) {
        // Moving the callback out empties it, so later changes that still list this device do not
        // answer the join again.
        std::move(own_device_listed_callback_).Run();
      }
      return;
    }
  }
  // Posted so that the tracker finishes notifying its observers before the service reacts; the
  // weak pointer drops the call if the delegate is destroyed first.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&PelvaSyncServiceImplDelegate::OnSelfDeviceInfoDeleted,
                     weak_ptr_factory_.GetWeakPtr()));
}

void PelvaSyncServiceImplDelegate::OnSelfDeviceInfoDeleted() {
  if (sync_service_) {
    sync_service_->OnSelfDeviceInfoDeleted(base::DoNothing());
  }
}

}  // namespace syncer
