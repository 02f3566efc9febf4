#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_LOCAL_DEVICE_INFO_PROVIDER_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_LOCAL_DEVICE_INFO_PROVIDER_H_

#include "components/sync_device_info/device_info.h"

namespace syncer {

// This device's own entry; null until sync has started once.
// Threading: the UI thread.
class LocalDeviceInfoProvider {
 public:
  virtual ~LocalDeviceInfoProvider() = default;
  virtual const DeviceInfo* GetLocalDeviceInfo() const = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_LOCAL_DEVICE_INFO_PROVIDER_H_
