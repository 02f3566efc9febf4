/*
 * Changes the device-info records a profile uploads and the metadata it loads.
 * InstallPelvaDeviceInfoHooks() stores the other two functions as static hooks on the bridge
 * class, which calls them later with its own data.
 */
#include "components/sync/service/pelva_device_info_changes.h"

#include "base/time/time.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/base/data_type.h"
#include "components/sync/model/metadata_batch.h"
#include "components/sync/protocol/sync.pb.h"
#include "components/sync_device_info/device_info_sync_bridge.h"

namespace syncer {

void SetPelvaLocalDeviceFields(sync_pb::DeviceInfoSpecifics* specifics) {
  specifics->mutable_pelva_fields()->set_is_self_delete_supported(true);
}

void ResetDevicesProgressTokenOnce(PrefService* prefs,
                                   MetadataBatch* metadata_batch) {
  // GetUserPrefValue() is null while only the registered default exists, so any stored time,
  // whatever its value, ends the resets.
  if (!prefs || prefs->GetUserPrefValue(
                    pelva_sync::prefs::kResetDevicesProgressTokenTime)) {
    return;
  }
  sync_pb::DataTypeProgressMarker* marker =
      metadata_batch->data_type_state.mutable_progress_marker();
  marker->set_data_type_id(DEVICE_INFO);
  // Only the token goes; the rest of the batch stays as it was loaded.
  marker->clear_token();
  prefs->SetTime(pelva_sync::prefs::kResetDevicesProgressTokenTime,
                 base::Time::Now());
}

void InstallPelvaDeviceInfoHooks() {
  DeviceInfoSyncBridge::SetLocalSpecificsHook(&SetPelvaLocalDeviceFields);
  DeviceInfoSyncBridge::SetReadAllMetadataHook(&ResetDevicesProgressTokenOnce);
}

}  // namespace syncer
