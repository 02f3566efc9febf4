// The profile's device-info data type over its bridge: the bridge is the
// tracker, its provider the local entry, its processor what sync starts.
//
//   DeviceInfoSyncServiceImpl service(facts, prefs);
//   service.GetDeviceInfoTracker()->GetAllPelvaDeviceInfo();
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_SERVICE_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_SERVICE_IMPL_H_

#include <memory>

#include "components/sync_device_info/device_info_sync_bridge.h"
#include "components/sync_device_info/device_info_sync_service.h"

class PrefService;

namespace syncer {

class DeviceInfoSyncServiceImpl : public DeviceInfoSyncService {
 public:
  // `prefs` outlives the service.
  DeviceInfoSyncServiceImpl(LocalDeviceFacts facts, PrefService* prefs);
  ~DeviceInfoSyncServiceImpl() override;

  LocalDeviceInfoProvider* GetLocalDeviceInfoProvider() override;
  DeviceInfoTracker* GetDeviceInfoTracker() override;
  DataTypeControllerDelegate* GetControllerDelegate() override;

  DeviceInfoSyncBridge* bridge() { return bridge_.get(); }

 private:
  std::unique_ptr<DeviceInfoSyncBridge> bridge_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_SERVICE_IMPL_H_
