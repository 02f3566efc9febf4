#include "components/pelva_palisar/browser/ad_block_service.h"

#include <utility>

namespace pelva_palisar {

AdBlockComponentServiceManager::AdBlockComponentServiceManager() = default;

AdBlockComponentServiceManager::~AdBlockComponentServiceManager() = default;

void AdBlockComponentServiceManager::SetFilterListCatalog(
    std::vector<FilterListCatalogEntry> catalog) {
  catalog_ = std::move(catalog);
  has_catalog_ = true;
}

const FilterListCatalogEntry*
AdBlockComponentServiceManager::FindCatalogEntryByUuid(
    const std::string& uuid) const {
  auto it = pelva_palisar::FindCatalogEntryByUuid(catalog_, uuid);
  return it == catalog_.end() ? nullptr : &*it;
}

void AdBlockComponentServiceManager::EnableFilterList(const std::string& uuid,
                                                      bool enabled) {
  if (enabled) {
    enabled_.insert(uuid);
  } else {
    enabled_.erase(uuid);
  }
}

bool AdBlockComponentServiceManager::IsFilterListEnabled(
    const std::string& uuid) const {
  return enabled_.contains(uuid);
}

AdBlockService::AdBlockService(
    PrefService* local_state,
    std::string locale,
    component_updater::ComponentUpdateService* cus,
    scoped_refptr<base::SequencedTaskRunner> task_runner,
    AdBlockSubscriptionDownloadManager::DownloadManagerGetter
        subscription_download_manager_getter,
    const base::FilePath& profile_dir)
    : local_state_(local_state),
      locale_(std::move(locale)),
      cus_(cus),
      task_runner_(std::move(task_runner)),
      subscription_download_manager_getter_(
          std::move(subscription_download_manager_getter)),
      profile_dir_(profile_dir) {}

AdBlockService::~AdBlockService() = default;

}  // namespace pelva_palisar
