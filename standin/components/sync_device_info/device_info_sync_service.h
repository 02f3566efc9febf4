#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_SERVICE_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_SERVICE_H_

#include "components/keyed_service/core/keyed_service.h"
#include "components/sync/model/data_type_controller_delegate.h"
#include "components/sync_device_info/device_info_tracker.h"
#include "components/sync_device_info/local_device_info_provider.h"

namespace syncer {

// The profile's device-info data type: its tracker and this device's entry.
// Threading: the UI thread.
class DeviceInfoSyncService : public KeyedService {
 public:
  virtual LocalDeviceInfoProvider* GetLocalDeviceInfoProvider() = 0;
  virtual DeviceInfoTracker* GetDeviceInfoTracker() = 0;
  // What the sync service starts and stops; null without a model.
  virtual DataTypeControllerDelegate* GetControllerDelegate() = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_SERVICE_H_
