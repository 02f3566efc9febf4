/*
 * Decides which catalog lists are on and keeps one filters provider alive for each of them. A
 * catalog arrives as JSON, from the load in the constructor or later as an observer call, and both
 * ways end in OnFilterListCatalogLoaded, which installs it and restarts the update timer.
 * IsFilterListEnabled combines feature defaults, catalog defaults and the stored choice;
 * EnableFilterList changes the providers first and then the stored choice. The provider map also
 * determines which components UpdateFilterLists asks for.
 */
#include "components/pelva_palisar/browser/ad_block_component_service_manager.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/location.h"
#include "base/metrics/histogram_macros.h"
#include "base/task/sequenced_task_runner.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/pelva_palisar/browser/ad_block_component_installer.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/filter_list_usage_recorder.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "components/update_client/update_client_errors.h"

namespace pelva_palisar {

namespace features {
BASE_FEATURE(kPelvaAdblockCookieListDefault,
             "PelvaAdblockCookieListDefault",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockMobileNotificationsListDefault,
             "PelvaAdblockMobileNotificationsListDefault",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockExperimentalListDefault,
             "PelvaAdblockExperimentalListDefault",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kAdBlockDefaultResourceUpdateInterval,
             "AdBlockDefaultResourceUpdateInterval",
             base::FEATURE_ENABLED_BY_DEFAULT);
// The value is in minutes: the default of 100 gives about 14 checks a day. It also applies when
// the feature is off, as a feature parameter then returns its default.
const base::FeatureParam<int> kAdBlockDefaultResourceUpdateIntervalMins{
    &kAdBlockDefaultResourceUpdateInterval, "update_interval_mins", 100};
}  // namespace features

namespace {

// Key of the stored choice in local state and also of the settings page's dictionary. Renaming it
// would make stored choices read as off.
constexpr char kEnabled[] = "enabled";

// Pairs a feature with the list it turns on. A further feature-driven list needs only a new row in
// the table below.
struct FeatureDefault {
  const base::Feature* feature;
  const char* uuid;
};

// Tried in this order.
const FeatureDefault kFeatureDefaults[] = {
    {&features::kPelvaAdblockCookieListDefault, kCookieListUuid},
    {&features::kPelvaAdblockMobileNotificationsListDefault,
     kMobileNotificationsListUuid},
    {&features::kPelvaAdblockExperimentalListDefault, kExperimentalListUuid},
};

}  // namespace

AdBlockComponentServiceManager::AdBlockComponentServiceManager(
    PrefService* local_state,
    std::string locale,
    component_updater::ComponentUpdateService* cus,
    AdBlockFilterListCatalogProvider* catalog_provider,
    FilterListUsageRecorder* usage_recorder)
    : local_state_(local_state),
      locale_(std::move(locale)),
      component_update_service_(cus),
      catalog_provider_(catalog_provider),
      usage_recorder_(usage_recorder) {
  // The reply holds a weak pointer, so it is dropped if the manager is destroyed before the
  // catalog is loaded.
  catalog_provider_->LoadFilterListCatalog(
      base::BindOnce(&AdBlockComponentServiceManager::OnFilterListCatalogLoaded,
                     weak_factory_.GetWeakPtr()));
  catalog_provider_->AddObserver(this);
}

AdBlockComponentServiceManager::~AdBlockComponentServiceManager() {
  // The catalog provider outlives the manager and would otherwise keep a dangling observer.
  catalog_provider_->RemoveObserver(this);
  weak_factory_.InvalidateWeakPtrs();
  update_check_timer_.Stop();
}

void AdBlockComponentServiceManager::OnFilterListCatalogLoaded(
    const std::string& catalog_json) {
  SetFilterListCatalog(FilterListCatalogFromJSON(catalog_json));
  // Starting a running timer begins its interval anew: with 100 minutes, a catalog that arrives at
  // minute 60 moves the next check to minute 160.
  update_check_timer_.Start(
      FROM_HERE,
      base::Minutes(features::kAdBlockDefaultResourceUpdateIntervalMins.Get()),
      base::BindRepeating(
          [](base::WeakPtr<AdBlockComponentServiceManager> manager) {
            if (manager) {
              manager->UpdateFilterLists(base::DoNothing());
            }
          },
          weak_factory_.GetWeakPtr()));
}

void AdBlockComponentServiceManager::SetFilterListCatalog(
    std::vector<FilterListCatalogEntry> catalog) {
  // Stored before anything else, because the enabling steps below look up their entries in this
  // member.
  filter_list_catalog_ = std::move(catalog);
  has_catalog_ = true;
  // An empty catalog leaves the one-time regional step undone, so it still happens when a catalog
  // with lists arrives.
  if (local_state_ && !filter_list_catalog_.empty()) {
    if (!local_state_->GetBoolean(kAdBlockCheckedAllDefaultRegions)) {
      // Copies: enabling does not change the catalog, but the references
      // must not depend on that.
      std::vector<std::string> regional;
      for (const FilterListCatalogEntry& entry :
           FindCatalogEntriesForLocale(filter_list_catalog_, locale_)) {
        regional.push_back(entry.uuid);
      }
      // Without the older flag all regional lists are turned on. With it, take lists A, B and C: A
      // on with B and C off turns on all three, while A and C on, or A off, changes nothing. A
      // single regional list also changes nothing.
      bool enable_all = true;
      if (local_state_->GetBoolean(kAdBlockCheckedDefaultRegion)) {
        // An earlier version turned the first regional list on only; the
        // others follow unless the user already chose one of them.
        enable_all = regional.size() >= 2 && IsFilterListEnabled(regional[0]);
        for (size_t i = 1; enable_all && i < regional.size(); ++i) {
          enable_all = !IsFilterListEnabled(regional[i]);
        }
      }
      if (enable_all) {
        for (const std::string& uuid : regional) {
          EnableFilterList(uuid, true);
        }
      }
      // Set even if no list matched the locale or none was turned on. Later catalogs then skip
      // this step, and a regional list the user turns off stays off.
      local_state_->SetBoolean(kAdBlockCheckedAllDefaultRegions, true);
    }
    // Starts lists that are on by default or by an earlier choice, without writing a choice for
    // them. Lists enabled just above already have a provider and are skipped, as are those kept
    // from a previous catalog.
    for (const FilterListCatalogEntry& entry : filter_list_catalog_) {
      if (IsFilterListEnabled(entry.uuid) &&
          !component_filters_providers_.contains(entry.uuid)) {
        AddProvider(entry);
      }
    }
  }
  RecordCookieListEnabledHistogram();
  usage_recorder_->OnFilterListCatalogLoaded(filter_list_catalog_);
}

// The pointer refers into the stored catalog and is valid only until the next catalog replaces it.
const FilterListCatalogEntry*
AdBlockComponentServiceManager::FindCatalogEntryByUuid(
    const std::string& uuid) const {
  auto it = pelva_palisar::FindCatalogEntryByUuid(filter_list_catalog_, uuid);
  return it == filter_list_catalog_.end() ? nullptr : &*it;
}

void AdBlockComponentServiceManager::EnableFilterList(const std::string& uuid,
                                                      bool enabled) {
  const FilterListCatalogEntry* entry = FindCatalogEntryByUuid(uuid);
  if (!entry) {
    return;
  }
  // Whether a list already is in the asked state is judged by its provider, not by the stored
  // choice.
  auto it = component_filters_providers_.find(uuid);
  if (enabled) {
    if (it != component_filters_providers_.end()) {
      return;
    }
    AddProvider(*entry);
  } else {
    if (it == component_filters_providers_.end()) {
      return;
    }
    // The component id is read from the provider, so unregistering has to come before the erase.
    if (component_update_service_) {
      component_update_service_->UnregisterComponent(it->second->component_id());
    }
    component_filters_providers_.erase(it);
  }
  // Off is stored as an explicit false rather than by removing the entry, since a missing entry
  // would let the defaults turn the list on again.
  if (local_state_) {
    base::Value::Dict state;
    state.Set(kEnabled, enabled);
    ScopedDictPrefUpdate(local_state_, kAdBlockRegionalFilters)
        ->Set(uuid, std::move(state));
    RecordCookieListEnabledHistogram();
    usage_recorder_->ReportFilterListUsage();
  }
}

bool AdBlockComponentServiceManager::IsFilterListEnabled(
    const std::string& uuid) const {
  const base::Value::Dict* entry_state = nullptr;
  if (local_state_) {
    entry_state =
        local_state_->GetDict(kAdBlockRegionalFilters).FindDict(uuid);
  }
  // A feature default counts only while nothing is stored for the list. It is checked before the
  // catalog, so it needs no catalog entry.
  for (const FeatureDefault& row : kFeatureDefaults) {
    if (uuid == row.uuid && base::FeatureList::IsEnabled(*row.feature) &&
        !entry_state) {
      return true;
    }
  }
  if (const FilterListCatalogEntry* entry = FindCatalogEntryByUuid(uuid)) {
    if (!entry->SupportsCurrentPlatform()) {
      return false;
    }
    // With a stored false, a visible default list is off but a hidden one stays on: the settings
    // page does not show hidden lists, so the stored choice is not followed for them.
    if (entry->default_enabled && (!entry_state || entry->hidden)) {
      return true;
    }
  }
  // Reached by lists without an applicable default; no stored choice, or one without a boolean,
  // means off.
  return entry_state && entry_state->FindBool(kEnabled).value_or(false);
}

void AdBlockComponentServiceManager::UpdateFilterLists(
    base::OnceCallback<void(bool)> callback) {
  // With no list on, nothing is requested, not even the resources and the catalog, and the
  // callback runs before this method returns.
  if (component_filters_providers_.empty()) {
    std::move(callback).Run(true);
    return;
  }
  std::vector<std::string> ids = {kAdBlockResourceComponentId,
                                  kAdBlockFilterListCatalogComponentId};
  for (const auto& [uuid, provider] : component_filters_providers_) {
    ids.push_back(provider->component_id());
  }
  // An update already in progress counts as accepted, because the components are being checked
  // anyway. The callback is not tied to the manager's lifetime.
  auto on_done = base::BindOnce(
      [](base::OnceCallback<void(bool)> callback, update_client::Error error) {
        std::move(callback).Run(
            error == update_client::Error::NONE ||
            error == update_client::Error::UPDATE_IN_PROGRESS);
      },
      std::move(callback));
  component_updater::OnDemandUpdater* updater =
      pelva_component_updater::GetOnDemandUpdateService()->on_demand_updater();
  if (!updater) {
    // As the updater answers for components it does not know: later.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(on_done),
                                  update_client::Error::INVALID_ARGUMENT));
    return;
  }
  updater->OnDemandUpdate(
      ids, component_updater::OnDemandUpdater::Priority::FOREGROUND,
      std::move(on_done));
}

// Reports the effective state, so a list that is on only by default shows as enabled although
// nothing is stored for it.
base::Value::List AdBlockComponentServiceManager::GetFilterListsValue() const {
  base::Value::List lists;
  for (const FilterListCatalogEntry& entry : filter_list_catalog_) {
    if (entry.hidden || !entry.SupportsCurrentPlatform()) {
      continue;
    }
    base::Value::Dict dict;
    dict.Set("uuid", entry.uuid);
    dict.Set("url", entry.url);
    dict.Set("title", entry.title);
    dict.Set("desc", entry.desc);
    dict.Set("support_url", entry.support_url);
    dict.Set("component_id", entry.component_id);
    dict.Set("base64_public_key", entry.base64_public_key);
    dict.Set(kEnabled, IsFilterListEnabled(entry.uuid));
    lists.Append(std::move(dict));
  }
  return lists;
}

// The caller must have checked that the uuid has no provider. For a duplicate, emplace would keep
// the old provider and drop the new one, whose constructor would by then have registered the
// component again. An entry with first-party protections goes to the default engine.
void AdBlockComponentServiceManager::AddProvider(
    const FilterListCatalogEntry& entry) {
  component_filters_providers_.emplace(
      entry.uuid, std::make_unique<AdBlockComponentFiltersProvider>(
                      component_update_service_, entry,
                      entry.first_party_protections));
}

// Samples the effective state, defaults included, once per installed catalog and after each stored
// change of any list.
void AdBlockComponentServiceManager::RecordCookieListEnabledHistogram() const {
  UMA_HISTOGRAM_BOOLEAN(kCookieListEnabledHistogram,
                        IsFilterListEnabled(kCookieListUuid));
}

}  // namespace pelva_palisar
