// The user's filter-list subscriptions (lists by URL): their records in
// local state under "pelva.ad_block.list_subscriptions", one directory per
// subscription under the profile's "FilterListSubscriptionCache", one
// provider per enabled subscription for the additional engine, and an
// hourly check that downloads the lists that are due.
//
//   manager->CreateSubscription(GURL("https://lists.test/list.txt"));
//   manager->GetInfo(url)->enabled;  // true
//
// Threading: the UI thread; directories are deleted on the thread pool.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_SERVICE_MANAGER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_SERVICE_MANAGER_H_

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/values.h"
#include "components/component_updater/timer_update_scheduler.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"
#include "components/pelva_palisar/browser/ad_block_subscription_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_subscription_info.h"
#include "url/gurl.h"

class PrefService;

namespace pelva_palisar {

class FilterListUsageRecorder;

inline constexpr char kSubscriptionsDirectory[] = "FilterListSubscriptionCache";

class AdBlockSubscriptionServiceManagerObserver : public base::CheckedObserver {
 public:
  virtual void OnServiceUpdateEvent() = 0;
};

class AdBlockSubscriptionServiceManager {
 public:
  // `local_state` (may be null: nothing is read or written) and
  // `usage_recorder` outlive the manager; `getter` delivers the download
  // manager, possibly later.
  AdBlockSubscriptionServiceManager(
      PrefService* local_state,
      AdBlockSubscriptionDownloadManager::DownloadManagerGetter getter,
      const base::FilePath& profile_dir,
      FilterListUsageRecorder* usage_recorder);
  AdBlockSubscriptionServiceManager(const AdBlockSubscriptionServiceManager&) =
      delete;
  AdBlockSubscriptionServiceManager& operator=(
      const AdBlockSubscriptionServiceManager&) = delete;
  ~AdBlockSubscriptionServiceManager();

  // The subscription's directory: the padded Base64url of the SHA-256 of
  // the URL's spec (44 characters).
  base::FilePath GetSubscriptionPath(const GURL& subscription_url) const;
  // The file URL of the local copy of the list.
  GURL GetListTextPath(const GURL& subscription_url) const;

  // In key order; entries that are not dictionaries are skipped.
  std::vector<SubscriptionInfo> GetSubscriptions() const;
  std::optional<SubscriptionInfo> GetInfo(const GURL& subscription_url) const;

  void CreateSubscription(const GURL& subscription_url);
  void EnableSubscription(const GURL& subscription_url, bool enabled);
  // Removes the record and the directory; observers hear nothing.
  void DeleteSubscription(const GURL& subscription_url);
  // Starts a download when the download manager is there and available.
  void RefreshSubscription(const GURL& subscription_url, bool from_ui);

  void AddObserver(AdBlockSubscriptionServiceManagerObserver* observer);
  void RemoveObserver(AdBlockSubscriptionServiceManagerObserver* observer);

  // From the download manager.
  void OnSuccessfulDownload(const GURL& subscription_url);
  void OnFailedDownload(const GURL& subscription_url);
  // From the providers, after a list was parsed.
  void OnListMetadata(const GURL& subscription_url,
                      const FilterListMetadataValue& metadata);

  // Null until the getter delivered it, and after it went.
  AdBlockSubscriptionDownloadManager* download_manager() const {
    return download_manager_.get();
  }

 private:
  void OnGetDownloadManager(AdBlockSubscriptionDownloadManager* manager);
  void CheckForSubscriptionUpdates(base::OnceClosure on_finished);
  std::unique_ptr<AdBlockSubscriptionFiltersProvider> MakeProvider(
      const GURL& subscription_url);
  void UpdateSubscriptionPrefs(const GURL& subscription_url,
                               const SubscriptionInfo& info);
  void RefreshCopy();
  void NotifyObservers();

  PrefService* const local_state_;
  base::WeakPtr<AdBlockSubscriptionDownloadManager> download_manager_;
  const base::FilePath subscription_path_;
  base::Value::Dict subscriptions_;
  std::map<GURL, std::unique_ptr<AdBlockSubscriptionFiltersProvider>>
      subscription_filters_providers_;
  component_updater::TimerUpdateScheduler update_scheduler_;
  FilterListUsageRecorder* const usage_recorder_;
  base::ObserverList<AdBlockSubscriptionServiceManagerObserver> observers_;
  base::WeakPtrFactory<AdBlockSubscriptionServiceManager> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SUBSCRIPTION_SERVICE_MANAGER_H_
