/*
 * Turns stored sync specifics into a DeviceInfo, and a DeviceInfo into a dictionary. FromSpecifics
 * keeps the OS and form factor as plain numbers; ToValue maps them to text through the two
 * helpers, where an unlisted number becomes "unknown".
 */
#include "components/sync_device_info/device_info.h"

#include "components/sync/protocol/sync.pb.h"

namespace syncer {

namespace {

const char* OsTypeText(int os_type) {
  switch (os_type) {
    case 1:
      return "win";
    case 2:
      return "mac";
    case 3:
      return "linux";
    case 4:
    case 7:
      return "chrome_os";
    case 5:
      return "android";
    case 6:
      return "ios";
    case 8:
      // Spelled as the platform's sync-internals page spells it.
      return "fuchisa";
    default:
      return "unknown";
  }
}

const char* FormFactorText(int form_factor) {
  switch (form_factor) {
    case 1:
      return "desktop_or_laptop";
    case 2:
      return "phone";
    case 3:
    case 4:
    case 5:
    case 6:
      return "tablet";
    default:
      return "unknown";
  }
}

}  // namespace

// static
DeviceInfo DeviceInfo::FromSpecifics(
    const sync_pb::DeviceInfoSpecifics& specifics) {
  DeviceInfo info(specifics.cache_guid(), specifics.client_name());
  info.os_type_ = specifics.os_type();
  info.form_factor_ = specifics.device_form_factor();
  info.chrome_version_ = specifics.chrome_version();
  // An absent timestamp leaves last_updated_ null, which ToValue writes as 0; converting the
  // field's default of 0 would instead give a non-null time, the Unix epoch.
  if (specifics.has_last_updated_timestamp()) {
    info.last_updated_ = base::Time::FromMillisecondsSinceUnixEpoch(
        specifics.last_updated_timestamp());
  }
  info.send_tab_to_self_receiving_enabled_ =
      specifics.send_tab_to_self_receiving_enabled();
  info.has_sharing_info_ = specifics.has_sharing_fields();
  // True only when the nested message and its field are both present and the field is true; an
  // entry without them counts as unsupported.
  info.is_self_delete_supported_ =
      specifics.has_pelva_fields() &&
      specifics.pelva_fields().has_is_self_delete_supported() &&
      specifics.pelva_fields().is_self_delete_supported();
  return info;
}

// The cache GUID is not in the result: "id" is the public id, which is empty after FromSpecifics.
base::Value::Dict DeviceInfo::ToValue() const {
  base::Value::Dict value;
  value.Set("name", client_name_);
  value.Set("id", public_id_);
  value.Set("os", OsTypeText(os_type_));
  value.Set("type", FormFactorText(form_factor_));
  value.Set("chromeVersion", chrome_version_);
  // The cast drops the fraction: 1700000000900 ms becomes 1700000000.
  value.Set("lastUpdatedTimestamp",
            last_updated_.is_null()
                ? 0
                : static_cast<int>(last_updated_.InSecondsFSinceUnixEpoch()));
  value.Set("sendTabToSelfReceivingEnabled",
            send_tab_to_self_receiving_enabled_);
  value.Set("hasSharingInfo", has_sharing_info_);
  return value;
}

}  // namespace syncer
