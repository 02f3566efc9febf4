/*
 * Keeps the device list in entries_ and mirrors changes to the store, with data and sync metadata
 * in one write batch. Construction posts a load task, which fills entries_ and hands the metadata
 * to the change processor. Remote changes, the local entry sent at sync start, deletions and the
 * end of sync edit the map, commit a batch and then notify the observers, who can read the new
 * list through GetAllDeviceInfo().
 */
#include "components/sync_device_info/device_info_sync_bridge.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"

namespace syncer {

namespace {

// Process-wide, so one hook serves every bridge; null means that no hook runs.
DeviceInfoSyncBridge::LocalSpecificsHook g_local_specifics_hook = nullptr;
DeviceInfoSyncBridge::ReadAllMetadataHook g_read_all_metadata_hook = nullptr;

}  // namespace

DeviceInfoSyncBridge::DeviceInfoSyncBridge(
    std::unique_ptr<LocalDeviceInfoProviderImpl> local_device_info_provider,
    std::unique_ptr<DataTypeStore> store,
    std::unique_ptr<DataTypeLocalChangeProcessor> change_processor,
    PrefService* prefs)
    : local_device_info_provider_(std::move(local_device_info_provider)),
      store_(std::move(store)),
      change_processor_(std::move(change_processor)),
      prefs_(prefs) {
  // Loading waits for a later task, so observers added right after construction also hear the
  // first notification. The weak pointer drops the task if the bridge is destroyed first.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&DeviceInfoSyncBridge::LoadFromStore,
                                weak_ptr_factory_.GetWeakPtr()));
}

DeviceInfoSyncBridge::~DeviceInfoSyncBridge() = default;

// static
void DeviceInfoSyncBridge::SetLocalSpecificsHook(LocalSpecificsHook hook) {
  g_local_specifics_hook = hook;
}

// static
void DeviceInfoSyncBridge::SetReadAllMetadataHook(ReadAllMetadataHook hook) {
  g_read_all_metadata_hook = hook;
}

void DeviceInfoSyncBridge::LoadFromStore() {
  for (const auto& [key, value] : store_->ReadAllData()) {
    sync_pb::DeviceInfoSpecifics specifics;
    // An entry that does not parse is left out of the list; its record stays in the store.
    if (specifics.ParseFromString(value)) {
      entries_[key] = std::move(specifics);
    }
  }
  // Set before the metadata step, so an observer notified from there can already call
  // DeleteDeviceInfo() without failing its CHECK.
  store_loaded_ = true;
  OnReadAllMetadata(std::nullopt, store_->ReadAllMetadata());
}

void DeviceInfoSyncBridge::OnReadAllMetadata(
    std::optional<std::string> error,
    std::unique_ptr<MetadataBatch> metadata_batch) {
  // On an error the processor is not told that the model is ready and observers hear nothing;
  // entries_ keeps what was loaded.
  if (error) {
    return;
  }
  // The hook edits the batch in place, so it must run before the move below gives the batch away.
  if (g_read_all_metadata_hook) {
    g_read_all_metadata_hook(prefs_, metadata_batch.get());
  }
  change_processor_->ModelReadyToSync(this, std::move(metadata_batch));
  NotifyObservers();
}

std::unique_ptr<MetadataChangeList>
DeviceInfoSyncBridge::CreateMetadataChangeList() {
  return std::make_unique<InMemoryMetadataChangeList>();
}

void DeviceInfoSyncBridge::ApplyIncrementalSyncChanges(
    std::unique_ptr<MetadataChangeList> metadata_change_list,
    EntityChangeList entity_changes) {
  std::unique_ptr<DataTypeStore::WriteBatch> batch = store_->CreateWriteBatch();
  for (EntityChange& change : entity_changes) {
    if (change.type == EntityChange::ACTION_DELETE) {
      entries_.erase(change.storage_key);
      batch->DeleteData(change.storage_key);
      continue;
    }
    // An update without device info changes neither the map nor the store, though it still counts
    // for the notification below.
    if (!change.specifics.has_device_info()) {
      continue;
    }
    entries_[change.storage_key] = change.specifics.device_info();
    batch->WriteData(change.storage_key,
                     change.specifics.device_info().SerializeAsString());
  }
  batch->TakeMetadataChangesFrom(std::move(metadata_change_list));
  store_->CommitWriteBatch(std::move(batch));
  if (!entity_changes.empty()) {
    NotifyObservers();
  }
}

std::string DeviceInfoSyncBridge::GetClientTag(
    const sync_pb::EntitySpecifics& specifics) const {
  return specifics.device_info().cache_guid();
}

// Same value as the client tag, so one cache GUID addresses an entry in entries_, in the store and
// in calls to the processor.
std::string DeviceInfoSyncBridge::GetStorageKey(
    const sync_pb::EntitySpecifics& specifics) const {
  return specifics.device_info().cache_guid();
}

void DeviceInfoSyncBridge::OnSyncStarting(
    const DataTypeActivationRequest& request) {
  // Must come first: MakeLocalSpecifics(), called by SendLocalData(), CHECKs for the cache GUID
  // set here.
  local_device_info_provider_->Initialize(request.cache_guid);
  SendLocalData();
}

void DeviceInfoSyncBridge::SendLocalData() {
  sync_pb::EntitySpecifics specifics;
  *specifics.mutable_device_info() =
      local_device_info_provider_->MakeLocalSpecifics(base::Time::Now());
  if (g_local_specifics_hook) {
    g_local_specifics_hook(specifics.mutable_device_info());
  }
  // Read after the hook, so a GUID changed by the hook also becomes the key.
  const std::string guid = specifics.device_info().cache_guid();
  std::unique_ptr<DataTypeStore::WriteBatch> batch = store_->CreateWriteBatch();
  // The processor gets the batch's own metadata list, so metadata and data are committed together.
  change_processor_->Put(guid, specifics, batch->GetMetadataChangeList());
  entries_[guid] = specifics.device_info();
  batch->WriteData(guid, specifics.device_info().SerializeAsString());
  store_->CommitWriteBatch(std::move(batch));
  NotifyObservers();
}

void DeviceInfoSyncBridge::ApplyDisableSyncChanges(
    std::unique_ptr<MetadataChangeList> delete_metadata_change_list) {
  std::unique_ptr<DataTypeStore::WriteBatch> batch = store_->CreateWriteBatch();
  // Runs before entries_ is cleared, as the map supplies the keys to delete.
  for (const auto& [guid, specifics] : entries_) {
    batch->DeleteData(guid);
    batch->GetMetadataChangeList()->ClearMetadata(guid);
  }
  batch->TakeMetadataChangesFrom(std::move(delete_metadata_change_list));
  store_->CommitWriteBatch(std::move(batch));
  entries_.clear();
  local_device_info_provider_->Clear();
  NotifyObservers();
}

void DeviceInfoSyncBridge::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void DeviceInfoSyncBridge::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

std::vector<std::unique_ptr<DeviceInfo>>
DeviceInfoSyncBridge::GetAllDeviceInfo() const {
  return GetAllPelvaDeviceInfo();
}

std::vector<std::unique_ptr<DeviceInfo>>
DeviceInfoSyncBridge::GetAllPelvaDeviceInfo() const {
  std::vector<std::unique_ptr<DeviceInfo>> all;
  for (const auto& [guid, specifics] : entries_) {
    all.push_back(
        std::make_unique<DeviceInfo>(DeviceInfo::FromSpecifics(specifics)));
  }
  return all;
}

void DeviceInfoSyncBridge::DeleteDeviceInfo(const std::string& guid,
                                            base::OnceClosure callback) {
  CHECK(store_loaded_) << "the device-info store is not open";
  std::unique_ptr<DataTypeStore::WriteBatch> batch = store_->CreateWriteBatch();
  change_processor_->Delete(guid, batch->GetMetadataChangeList());
  // For an unknown guid erase returns 0 and no data delete is queued; the metadata is cleared and
  // the check scheduled all the same.
  if (entries_.erase(guid)) {
    batch->DeleteData(guid);
  }
  batch->GetMetadataChangeList()->ClearMetadata(guid);
  store_->CommitWriteBatch(std::move(batch));
  NotifyObservers();
  base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
      FROM_HERE,
      base::BindOnce(&DeviceInfoSyncBridge::OnDeviceInfoDeleted,
                     weak_ptr_factory_.GetWeakPtr(), guid, 1,
                     std::move(callback)),
      kDeleteCheckDelay);
}

// Attempts count from 1, one second apart: an entity still unsynced at checks 1 to 4 is checked
// again, and at check 5, about five seconds after the deletion, the callback runs anyway. The
// callback is not told which case applied. If the bridge is destroyed while a check is pending,
// the callback does not run.
void DeviceInfoSyncBridge::OnDeviceInfoDeleted(const std::string& guid,
                                               int attempt,
                                               base::OnceClosure callback) {
  if (change_processor_->IsEntityUnsynced(guid) &&
      attempt < kMaxDeleteChecks) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
        FROM_HERE,
        base::BindOnce(&DeviceInfoSyncBridge::OnDeviceInfoDeleted,
                       weak_ptr_factory_.GetWeakPtr(), guid, attempt + 1,
                       std::move(callback)),
        kDeleteCheckDelay);
    return;
  }
  std::move(callback).Run();
}

void DeviceInfoSyncBridge::NotifyObservers() {
  for (Observer& observer : observers_) {
    observer.OnDeviceInfoChange();
  }
}

}  // namespace syncer
