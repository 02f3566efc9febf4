// The browser-wide ad-block service: it owns the default and the additional
// engine on one ad-block task runner, every source of their lists and
// resources, and the observers that rebuild an engine when its sources
// change; it answers request, CSP and cosmetic queries by asking both
// engines and merging their answers.
//
//   AdBlockService service(local_state, locale, cus, task_runner, getter,
//                          user_data_dir.Append("Default"));
//   task_runner->PostTask(FROM_HERE, base::BindOnce([&] {
//     service.ShouldStartRequest(url, type, "a.com", false, false, false,
//                                false);
//   }));
//
// Threading: constructed, destroyed and configured on the UI thread; the
// queries run only on task_runner(), which serialises them with rebuilds.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SERVICE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SERVICE_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/values.h"
#include "components/pelva_palisar/browser/ad_block_component_service_manager.h"
#include "components/pelva_palisar/browser/ad_block_custom_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_engine.h"
#include "components/pelva_palisar/browser/ad_block_filter_list_catalog_provider.h"
#include "components/pelva_palisar/browser/ad_block_localhost_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_resource_provider.h"
#include "components/pelva_palisar/browser/ad_block_subscription_download_manager.h"
#include "components/pelva_palisar/browser/ad_block_subscription_service_manager.h"
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"
#include "components/pelva_palisar/browser/filter_list_usage_recorder.h"

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

class EngineSourceObserver;

// The directives of both engines: `from` + ", " + `into` when both are
// present, else the one present.
std::optional<std::string> MergeCspDirectives(std::optional<std::string> from,
                                              std::optional<std::string> into);

// Adds the additional engine's cosmetic resources `from` to `into`; its hide
// selectors go to "force_hide_selectors" when `force_hide`.
void MergeResourcesInto(base::Value::Dict from,
                        base::Value::Dict& into,
                        bool force_hide);

class AdBlockService {
 public:
  using DebugInfoCallback =
      base::OnceCallback<void(base::Value::Dict, base::Value::Dict)>;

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

  // The queries; each REQUIRES: running on the ad-block task runner.
  RequestMatchResult ShouldStartRequest(const GURL& url,
                                        blink::mojom::ResourceType type,
                                        const std::string& source_host,
                                        bool aggressive_blocking,
                                        bool previously_matched_rule,
                                        bool previously_matched_exception,
                                        bool previously_matched_important);
  std::optional<std::string> GetCspDirectives(const GURL& url,
                                              blink::mojom::ResourceType type,
                                              const std::string& source_host);
  base::Value::Dict UrlCosmeticResources(const std::string& url,
                                         bool aggressive_blocking);
  base::Value::Dict HiddenClassIdSelectors(
      const std::vector<std::string>& classes,
      const std::vector<std::string>& ids,
      const std::vector<std::string>& exceptions);

  // UI thread; each posts to the engines.
  // Tags reach the default engine only.
  void EnableTag(const std::string& tag, bool enabled);
  // `callback` gets the default then the additional engine's information;
  // dropped when the service goes first.
  void GetDebugInfoAsync(DebugInfoCallback callback);
  void DiscardRegex(uint64_t regex_id);

  AdBlockCustomFiltersProvider* custom_filters_provider() {
    return custom_filters_provider_.get();
  }
  AdBlockFilterListCatalogProvider* filter_list_catalog_provider() {
    return filter_list_catalog_provider_.get();
  }
  // For tests: the engines themselves (used on the task runner only).
  AdBlockEngine* default_engine_for_testing() { return default_engine_.get(); }
  AdBlockEngine* additional_engine_for_testing() {
    return additional_engine_.get();
  }
  AdBlockDefaultResourceProvider* resource_provider() {
    return resource_provider_.get();
  }
  AdBlockComponentServiceManager* component_service_manager() {
    return component_service_manager_.get();
  }
  AdBlockSubscriptionServiceManager* subscription_service_manager() {
    return subscription_service_manager_.get();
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
  void OnGetDebugInfoFromDefaultEngine(DebugInfoCallback callback,
                                       base::Value::Dict default_info);

  PrefService* const local_state_;
  const std::string locale_;
  const base::FilePath profile_dir_;
  const AdBlockSubscriptionDownloadManager::DownloadManagerGetter
      subscription_download_manager_getter_;
  component_updater::ComponentUpdateService* const cus_;
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;
  FilterListUsageRecorder usage_recorder_;
  std::unique_ptr<AdBlockDefaultResourceProvider> resource_provider_;
  std::unique_ptr<AdBlockCustomFiltersProvider> custom_filters_provider_;
  std::unique_ptr<AdBlockLocalhostFiltersProvider> localhost_filters_provider_;
  std::unique_ptr<AdBlockFilterListCatalogProvider>
      filter_list_catalog_provider_;
  std::unique_ptr<AdBlockSubscriptionServiceManager>
      subscription_service_manager_;
  std::unique_ptr<AdBlockComponentServiceManager> component_service_manager_;
  // Deleted on the task runner, after any task already queued there.
  std::unique_ptr<AdBlockEngine, base::OnTaskRunnerDeleter> default_engine_;
  std::unique_ptr<AdBlockEngine, base::OnTaskRunnerDeleter> additional_engine_;
  std::unique_ptr<EngineSourceObserver> default_engine_observer_;
  std::unique_ptr<EngineSourceObserver> additional_engine_observer_;
  base::WeakPtrFactory<AdBlockService> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_SERVICE_H_
