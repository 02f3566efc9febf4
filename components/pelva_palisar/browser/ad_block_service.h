// The browser-wide ad-block service: what it is built from, its one
// ad-block task runner, and its component filter-list manager, whose catalog
// says which lists exist and which are enabled.
//
//   AdBlockService service(local_state, locale, cus, task_runner, getter,
//                          user_data_dir.Append("Default"));
//   service.component_service_manager()->EnableFilterList(uuid, true);
//
// Engines, providers and downloads come with the filter-list service; this
// holds what the browser process hands it and what start-up asks of it.
//
// Threading: the UI thread; engine work runs on task_runner().

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SERVICE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SERVICE_H_

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

// The catalog of filter lists and the user's choice of each.
class AdBlockComponentServiceManager {
 public:
  AdBlockComponentServiceManager();
  AdBlockComponentServiceManager(const AdBlockComponentServiceManager&) =
      delete;
  AdBlockComponentServiceManager& operator=(
      const AdBlockComponentServiceManager&) = delete;
  ~AdBlockComponentServiceManager();

  // A new catalog, as its component delivers it.
  void SetFilterListCatalog(std::vector<FilterListCatalogEntry> catalog);
  // A catalog has been delivered (it may be empty).
  bool HasCatalog() const { return has_catalog_; }
  const std::vector<FilterListCatalogEntry>& GetFilterListCatalog() const {
    return catalog_;
  }
  // The entry with `uuid`, or null.
  const FilterListCatalogEntry* FindCatalogEntryByUuid(
      const std::string& uuid) const;

  void EnableFilterList(const std::string& uuid, bool enabled);
  bool IsFilterListEnabled(const std::string& uuid) const;

 private:
  std::vector<FilterListCatalogEntry> catalog_;
  bool has_catalog_ = false;
  std::set<std::string> enabled_;
};

class AdBlockService {
 public:
  AdBlockService(PrefService* local_state,
                 std::string locale,
                 component_updater::ComponentUpdateService* cus,
                 scoped_refptr<base::SequencedTaskRunner> task_runner,
                 AdBlockSubscriptionDownloadManager::DownloadManagerGetter
                     subscription_download_manager_getter,
                 const base::FilePath& profile_dir);
  AdBlockService(const AdBlockService&) = delete;
  AdBlockService& operator=(const AdBlockService&) = delete;
  ~AdBlockService();

  base::SequencedTaskRunner* GetTaskRunner() { return task_runner_.get(); }
  AdBlockComponentServiceManager* component_service_manager() {
    return &component_service_manager_;
  }
  AdBlockSubscriptionServiceManager* subscription_service_manager() {
    return &subscription_service_manager_;
  }
  const std::string& locale() const { return locale_; }
  // Delivers the Default profile's subscription download manager, for the
  // subscriptions' downloads.
  const AdBlockSubscriptionDownloadManager::DownloadManagerGetter&
  subscription_download_manager_getter() const {
    return subscription_download_manager_getter_;
  }
  // The initial profile's directory, where per-profile lists live.
  const base::FilePath& profile_dir() const { return profile_dir_; }

 private:
  PrefService* const local_state_;
  const std::string locale_;
  component_updater::ComponentUpdateService* const cus_;
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;
  const AdBlockSubscriptionDownloadManager::DownloadManagerGetter
      subscription_download_manager_getter_;
  const base::FilePath profile_dir_;
  AdBlockComponentServiceManager component_service_manager_;
  AdBlockSubscriptionServiceManager subscription_service_manager_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SERVICE_H_
