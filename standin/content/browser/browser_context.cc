/*
 * Creates a context's permission controller, storage partitions and data remover on first use and
 * returns the same objects afterwards. The context owns them, so the raw pointers handed out must
 * not outlive it. The other partition getters that can create one end in the overload taking a
 * config, so its rules on memory and creation hold for them too.
 */
#include "content/public/browser/browser_context.h"

#include "content/public/browser/browsing_data_remover.h"
#include "content/public/browser/permission_controller.h"
#include "content/public/browser/site_instance.h"
#include "content/public/browser/storage_partition.h"

namespace content {

BrowserContext::BrowserContext() = default;

BrowserContext::~BrowserContext() = default;

PermissionController* BrowserContext::GetPermissionController() {
  if (!permission_controller_) {
    permission_controller_ = std::make_unique<PermissionController>(this);
  }
  return permission_controller_.get();
}

StoragePartition* BrowserContext::GetStoragePartition(
    const StoragePartitionConfig& config,
    bool can_create) {
  // Nothing of an off-the-record context reaches the disk.
  StoragePartitionConfig actual = config;
  // Settled before the key is built: in an off-the-record context, a config with in_memory false
  // and the same one with true must find one partition rather than create two.
  actual.in_memory = actual.in_memory || IsOffTheRecord();
  auto key = std::make_tuple(actual.partition_domain, actual.partition_name,
                             actual.in_memory);
  auto it = storage_partitions_.find(key);
  if (it != storage_partitions_.end()) {
    return it->second.get();
  }
  // The flag matters only for a partition not yet loaded; an existing one has been returned above
  // whatever its value.
  if (!can_create) {
    return nullptr;
  }
  return storage_partitions_
      .emplace(key, std::make_unique<StoragePartition>(actual))
      .first->second.get();
}

StoragePartition* BrowserContext::GetStoragePartition(
    SiteInstance* site_instance,
    bool can_create) {
  return GetStoragePartition(site_instance->GetStoragePartitionConfig(),
                             can_create);
}

StoragePartition* BrowserContext::GetDefaultStoragePartition() {
  return GetStoragePartition(StoragePartitionConfig::CreateDefault());
}

std::vector<StoragePartition*> BrowserContext::GetLoadedStoragePartitions() {
  std::vector<StoragePartition*> partitions;
  for (auto& [key, partition] : storage_partitions_) {
    partitions.push_back(partition.get());
  }
  return partitions;
}

BrowsingDataRemover* BrowserContext::GetBrowsingDataRemover() {
  // The delegate is asked for once, when the remover is built, so a different one returned by an
  // override later has no effect.
  if (!browsing_data_remover_) {
    browsing_data_remover_ = std::make_unique<BrowsingDataRemover>(
        this, GetBrowsingDataRemoverDelegate());
  }
  return browsing_data_remover_.get();
}

BrowsingDataRemoverDelegate* BrowserContext::GetBrowsingDataRemoverDelegate() {
  return nullptr;
}

}  // namespace content
