// Which catalog lists are on: the catalog as its component delivers it, the
// user's choice of each list in local state, the regional lists of the
// browser locale (turned on once), feature-driven defaults, and one
// component filters provider per list that is on.
//
//   AdBlockComponentServiceManager manager(local_state, "de-DE", cus,
//                                          catalog_provider, &recorder);
//   manager.EnableFilterList(uuid, true);
//
// Threading: the UI thread. Every pointer given to the constructor (`cus`
// may be null) outlives the manager.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_SERVICE_MANAGER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_SERVICE_MANAGER_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_list.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/metrics/field_trial_params.h"
#include "base/timer/timer.h"
#include "base/values.h"
#include "components/pelva_palisar/browser/ad_block_component_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_filter_list_catalog_provider.h"
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

class FilterListUsageRecorder;

namespace features {
// Each turns one catalog list on while the user has not chosen.
BASE_DECLARE_FEATURE(kPelvaAdblockCookieListDefault);
BASE_DECLARE_FEATURE(kPelvaAdblockMobileNotificationsListDefault);
BASE_DECLARE_FEATURE(kPelvaAdblockExperimentalListDefault);
// How often every list on is checked for an update.
BASE_DECLARE_FEATURE(kAdBlockDefaultResourceUpdateInterval);
extern const base::FeatureParam<int> kAdBlockDefaultResourceUpdateIntervalMins;
}  // namespace features

// The cookie-notice list; its last group has 13 digits, as published.
inline constexpr char kCookieListUuid[] =
    "AC023D22-AE88-4060-A978-4FEEEC4221693";
inline constexpr char kMobileNotificationsListUuid[] =
    "2F3DCE16-A19A-493C-A88F-2E110FBD37D6";
inline constexpr char kExperimentalListUuid[] =
    "564C3B75-8731-404C-AD7C-5683258BA0B0";

inline constexpr char kCookieListEnabledHistogram[] =
    "Pelva.Palisar.CookieListEnabled";

class AdBlockComponentServiceManager
    : public AdBlockFilterListCatalogProvider::Observer {
 public:
  AdBlockComponentServiceManager(
      PrefService* local_state,
      std::string locale,
      component_updater::ComponentUpdateService* cus,
      AdBlockFilterListCatalogProvider* catalog_provider,
      FilterListUsageRecorder* usage_recorder);
  AdBlockComponentServiceManager(const AdBlockComponentServiceManager&) =
      delete;
  AdBlockComponentServiceManager& operator=(
      const AdBlockComponentServiceManager&) = delete;
  ~AdBlockComponentServiceManager() override;

  // AdBlockFilterListCatalogProvider::Observer: parses and installs the
  // catalog and restarts the update timer.
  void OnFilterListCatalogLoaded(const std::string& catalog_json) override;

  // Installs a parsed catalog: the one-time regional step, then a provider
  // for each list on. Providers of vanished lists stay.
  void SetFilterListCatalog(std::vector<FilterListCatalogEntry> catalog);
  // A catalog has been installed (it may be empty).
  bool HasCatalog() const { return has_catalog_; }
  const std::vector<FilterListCatalogEntry>& GetFilterListCatalog() const {
    return filter_list_catalog_;
  }
  // The entry with `uuid`, or null.
  const FilterListCatalogEntry* FindCatalogEntryByUuid(
      const std::string& uuid) const;

  // Does nothing for a uuid missing from the catalog, and writes nothing
  // when the list already is in the asked state.
  void EnableFilterList(const std::string& uuid, bool enabled);
  bool IsFilterListEnabled(const std::string& uuid) const;

  // One foreground update of the resources, the catalog and every list on;
  // `callback` gets whether it was accepted (true at once without lists).
  void UpdateFilterLists(base::OnceCallback<void(bool)> callback);

  // The visible lists of this platform, for the settings page.
  base::Value::List GetFilterListsValue() const;

 private:
  void AddProvider(const FilterListCatalogEntry& entry);
  void RecordCookieListEnabledHistogram() const;

  PrefService* const local_state_;
  const std::string locale_;
  // Ordered by uuid, which orders the update request.
  std::map<std::string, std::unique_ptr<AdBlockComponentFiltersProvider>>
      component_filters_providers_;
  std::vector<FilterListCatalogEntry> filter_list_catalog_;
  bool has_catalog_ = false;
  component_updater::ComponentUpdateService* const component_update_service_;
  AdBlockFilterListCatalogProvider* const catalog_provider_;
  FilterListUsageRecorder* const usage_recorder_;
  base::RepeatingTimer update_check_timer_;
  base::WeakPtrFactory<AdBlockComponentServiceManager> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_SERVICE_MANAGER_H_
