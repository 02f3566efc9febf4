// The chain's changes to the device-info data type: this device's entry
// always says that it can remove itself from the chain, and every profile's
// device list downloads afresh once (its progress token is cleared the first
// time the metadata loads). InstallPelvaDeviceInfoHooks() hands both to the
// device-info bridge once at start-up.
//
//   syncer::InstallPelvaDeviceInfoHooks();
//
// Threading: the hooks run on the bridge's sequence.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_DEVICE_INFO_CHANGES_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_DEVICE_INFO_CHANGES_H_

class PrefService;

namespace sync_pb {
class DeviceInfoSpecifics;
}

namespace syncer {

struct MetadataBatch;

void SetPelvaLocalDeviceFields(sync_pb::DeviceInfoSpecifics* specifics);

// While "pelva_sync_v2.reset_devices_progress_token_time" has no value:
// marks the device-info progress marker present with an empty token, then
// stores the current time there.
void ResetDevicesProgressTokenOnce(PrefService* prefs,
                                   MetadataBatch* metadata_batch);

void InstallPelvaDeviceInfoHooks();

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_DEVICE_INFO_CHANGES_H_
