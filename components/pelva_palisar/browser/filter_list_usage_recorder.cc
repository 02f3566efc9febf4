/*
 * Condenses the filter-list records in local state into one histogram sample. Loading a catalog
 * adds its default uuids to a set and then reports; the report compares enabled regional lists
 * with that set and looks for an enabled subscription. A report made before a catalog has loaded
 * therefore counts any enabled regional list as non-default.
 */
#include "components/pelva_palisar/browser/filter_list_usage_recorder.h"

#include "base/metrics/histogram_macros.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/prefs/pref_service.h"

namespace pelva_palisar {

namespace {

// A record that is no dictionary, or has no boolean "enabled", counts as off.
bool IsEnabledRecord(const base::Value& value) {
  return value.is_dict() &&
         value.GetDict().FindBool("enabled").value_or(false);
}

}  // namespace

FilterListUsageRecorder::FilterListUsageRecorder(PrefService* local_state)
    : local_state_(local_state) {}

FilterListUsageRecorder::~FilterListUsageRecorder() = default;

void FilterListUsageRecorder::OnFilterListCatalogLoaded(
    const std::vector<FilterListCatalogEntry>& catalog) {
  for (const FilterListCatalogEntry& entry : catalog) {
    if (entry.default_enabled) {
      default_filter_list_uuids_.insert(entry.uuid);
    }
  }
  ReportFilterListUsage();
}

void FilterListUsageRecorder::ReportFilterListUsage() {
  if (!local_state_) {
    return;
  }
  bool only_default = true;
  for (const auto [uuid, value] :
       local_state_->GetDict(kAdBlockRegionalFilters)) {
    if (IsEnabledRecord(value) &&
        !default_filter_list_uuids_.contains(uuid)) {
      only_default = false;
      break;
    }
  }
  bool any_subscription = false;
  for (const auto [url, value] :
       local_state_->GetDict(kAdBlockListSubscriptions)) {
    if (IsEnabledRecord(value)) {
      any_subscription = true;
      break;
    }
  }
  // The two answers are separate bits: a non-default list plus a subscription gives 1 + 2 = 3, the
  // highest sample below the bound of 4.
  const int sample = (only_default ? 0 : 1) + (any_subscription ? 2 : 0);
  UMA_HISTOGRAM_EXACT_LINEAR(kFilterListsHistogram, sample, 4);
}

}  // namespace pelva_palisar
