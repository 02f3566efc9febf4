// The account's device list, with observers told of every change.
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_TRACKER_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_TRACKER_H_

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/observer_list_types.h"
#include "components/sync_device_info/device_info.h"

namespace syncer {

class DeviceInfoTracker {
 public:
  class Observer : public base::CheckedObserver {
   public:
    virtual void OnDeviceInfoChange() = 0;
  };

  virtual ~DeviceInfoTracker() = default;

  virtual void AddObserver(Observer* observer) = 0;
  virtual void RemoveObserver(Observer* observer) = 0;
  virtual std::vector<std::unique_ptr<DeviceInfo>> GetAllDeviceInfo()
      const = 0;
  // Removes the device `guid` from the account; `callback` runs once that
  // reached the server (or it was given up on).
  virtual void DeleteDeviceInfo(const std::string& guid,
                                base::OnceClosure callback) = 0;
  // Every stored device, this one included, in the byte order of their
  // GUIDs.
  virtual std::vector<std::unique_ptr<DeviceInfo>> GetAllPelvaDeviceInfo()
      const = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_TRACKER_H_
