// One device of the account as the device-info data type knows it.
// Threading: plain value.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_H_

#include <string>
#include <utility>

#include "base/time/time.h"
#include "base/values.h"

namespace sync_pb {
class DeviceInfoSpecifics;
}

namespace syncer {

class DeviceInfo {
 public:
  DeviceInfo(std::string guid, std::string client_name)
      : guid_(std::move(guid)), client_name_(std::move(client_name)) {}

  // The platform's conversion of stored specifics; the public id stays
  // empty.
  static DeviceInfo FromSpecifics(const sync_pb::DeviceInfoSpecifics& specifics);

  // The cache GUID: the device's identity in the account.
  const std::string& guid() const { return guid_; }
  const std::string& client_name() const { return client_name_; }
  const std::string& public_id() const { return public_id_; }
  // The platform's OS numbers: 0 unknown, 1 Windows, 2 macOS, 3 Linux, 4 and
  // 7 ChromeOS, 5 Android, 6 iOS, 8 Fuchsia.
  int os_type() const { return os_type_; }
  // 0 unknown, 1 desktop or laptop, 2 phone, 3 to 6 tablet.
  int form_factor() const { return form_factor_; }
  const std::string& chrome_version() const { return chrome_version_; }
  base::Time last_updated_timestamp() const { return last_updated_; }
  bool send_tab_to_self_receiving_enabled() const {
    return send_tab_to_self_receiving_enabled_;
  }
  bool has_sharing_info() const { return has_sharing_info_; }
  // The device can remove itself from the chain when another device asks.
  bool is_self_delete_supported() const { return is_self_delete_supported_; }

  // "name", "id", "os", "type", "chromeVersion", "lastUpdatedTimestamp"
  // (whole seconds since the Unix epoch), "sendTabToSelfReceivingEnabled",
  // "hasSharingInfo".
  base::Value::Dict ToValue() const;

 private:
  std::string guid_;
  std::string client_name_;
  std::string public_id_;
  int os_type_ = 0;
  int form_factor_ = 0;
  std::string chrome_version_;
  base::Time last_updated_;
  bool send_tab_to_self_receiving_enabled_ = false;
  bool has_sharing_info_ = false;
  bool is_self_delete_supported_ = false;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_H_
