// Records which kinds of filter lists are on: only the catalog's default
// lists, others too, and whether any subscription is on.
//
//   FilterListUsageRecorder recorder(local_state);
//   recorder.OnFilterListCatalogLoaded(catalog);  // records once
//
// Threading: the UI thread. `local_state` (may be null: nothing is
// recorded) outlives the recorder.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_FILTER_LIST_USAGE_RECORDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_FILTER_LIST_USAGE_RECORDER_H_

#include <set>
#include <string>
#include <vector>

#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"

class PrefService;

namespace pelva_palisar {

inline constexpr char kFilterListsHistogram[] = "Pelva.Palisar.FilterLists";

class FilterListUsageRecorder {
 public:
  explicit FilterListUsageRecorder(PrefService* local_state);
  FilterListUsageRecorder(const FilterListUsageRecorder&) = delete;
  FilterListUsageRecorder& operator=(const FilterListUsageRecorder&) = delete;
  ~FilterListUsageRecorder();

  // Remembers the catalog's default lists (the set only grows), then
  // records.
  void OnFilterListCatalogLoaded(
      const std::vector<FilterListCatalogEntry>& catalog);
  // 0: only default lists, no subscription; 1: other lists, no
  // subscription; 2: only default lists and a subscription; 3: both.
  void ReportFilterListUsage();

 private:
  PrefService* const local_state_;
  std::set<std::string> default_filter_list_uuids_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_FILTER_LIST_USAGE_RECORDER_H_
