// The device-info data type's model: every device entry of the account in
// a store of the profile, this device's own entry uploaded whenever sync
// starts, and the device list for the tracker's observers. An embedder may
// change this device's entry before it is stored and sent, and the loaded
// metadata before it is used, through the two hooks below.
//
//   DeviceInfoSyncBridge bridge(std::move(local_provider), std::move(store),
//                               std::move(processor), prefs);
//   bridge.DeleteDeviceInfo(guid, std::move(done));
//
// Threading: the UI thread; the store is read in a later task.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_BRIDGE_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_BRIDGE_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/time/time.h"
#include "components/sync/model/data_type_local_change_processor.h"
#include "components/sync/model/data_type_store.h"
#include "components/sync/model/data_type_sync_bridge.h"
#include "components/sync_device_info/device_info_tracker.h"
#include "components/sync_device_info/local_device_info_provider_impl.h"

class PrefService;

namespace syncer {

class DeviceInfoSyncBridge : public DataTypeSyncBridge,
                             public DeviceInfoTracker {
 public:
  // Runs on this device's entry before it is stored and sent.
  using LocalSpecificsHook = void (*)(sync_pb::DeviceInfoSpecifics* specifics);
  // Runs on the metadata read without error, before it is used.
  using ReadAllMetadataHook = void (*)(PrefService* prefs,
                                       MetadataBatch* metadata_batch);

  // A deletion is checked for its commit this often...
  static constexpr base::TimeDelta kDeleteCheckDelay = base::Seconds(1);
  // ...and at most this many times.
  static constexpr int kMaxDeleteChecks = 5;

  // `prefs` outlives the bridge.
  DeviceInfoSyncBridge(
      std::unique_ptr<LocalDeviceInfoProviderImpl> local_device_info_provider,
      std::unique_ptr<DataTypeStore> store,
      std::unique_ptr<DataTypeLocalChangeProcessor> change_processor,
      PrefService* prefs);
  DeviceInfoSyncBridge(const DeviceInfoSyncBridge&) = delete;
  DeviceInfoSyncBridge& operator=(const DeviceInfoSyncBridge&) = delete;
  ~DeviceInfoSyncBridge() override;

  static void SetLocalSpecificsHook(LocalSpecificsHook hook);
  static void SetReadAllMetadataHook(ReadAllMetadataHook hook);

  LocalDeviceInfoProviderImpl* local_device_info_provider() {
    return local_device_info_provider_.get();
  }
  DataTypeLocalChangeProcessor* change_processor() {
    return change_processor_.get();
  }

  // DataTypeSyncBridge:
  std::unique_ptr<MetadataChangeList> CreateMetadataChangeList() override;
  void ApplyIncrementalSyncChanges(
      std::unique_ptr<MetadataChangeList> metadata_change_list,
      EntityChangeList entity_changes) override;
  std::string GetClientTag(
      const sync_pb::EntitySpecifics& specifics) const override;
  std::string GetStorageKey(
      const sync_pb::EntitySpecifics& specifics) const override;
  void OnSyncStarting(const DataTypeActivationRequest& request) override;
  void ApplyDisableSyncChanges(
      std::unique_ptr<MetadataChangeList> delete_metadata_change_list) override;

  // DeviceInfoTracker:
  void AddObserver(Observer* observer) override;
  void RemoveObserver(Observer* observer) override;
  std::vector<std::unique_ptr<DeviceInfo>> GetAllDeviceInfo() const override;
  // REQUIRES: the store has been read. The callback runs once the deletion
  // was committed, checked every second, or after the fifth check.
  void DeleteDeviceInfo(const std::string& guid,
                        base::OnceClosure callback) override;
  std::vector<std::unique_ptr<DeviceInfo>> GetAllPelvaDeviceInfo()
      const override;

  // The metadata as read, before the processor takes it.
  void OnReadAllMetadata(std::optional<std::string> error,
                         std::unique_ptr<MetadataBatch> metadata_batch);

 private:
  void LoadFromStore();
  void SendLocalData();
  void OnDeviceInfoDeleted(const std::string& guid,
                           int attempt,
                           base::OnceClosure callback);
  void NotifyObservers();

  const std::unique_ptr<LocalDeviceInfoProviderImpl>
      local_device_info_provider_;
  const std::unique_ptr<DataTypeStore> store_;
  const std::unique_ptr<DataTypeLocalChangeProcessor> change_processor_;
  PrefService* const prefs_;
  bool store_loaded_ = false;
  // By cache GUID, in byte order.
  std::map<std::string, sync_pb::DeviceInfoSpecifics> entries_;
  base::ObserverList<Observer> observers_;
  base::WeakPtrFactory<DeviceInfoSyncBridge> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_DEVICE_INFO_SYNC_BRIDGE_H_
