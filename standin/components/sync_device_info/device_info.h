// One device of the account as the device-info data type knows it.
// Threading: plain value.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_H_

#include <string>
#include <utility>

namespace syncer {

class DeviceInfo {
 public:
  DeviceInfo(std::string guid, std::string client_name)
      : guid_(std::move(guid)), client_name_(std::move(client_name)) {}

  // The cache GUID: the device's identity in the account.
  const std::string& guid() const { return guid_; }
  const std::string& client_name() const { return client_name_; }

 private:
  std::string guid_;
  std::string client_name_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_H_
