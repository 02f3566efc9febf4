// A filter-list source for tests: one list, for the default or the
// additional engine, that the test can replace.
//
//   ListFiltersProvider provider(/*is_default_engine=*/true);
//   provider.SetList("||ads.example^");  // the engine rebuilds from it
//
// Threading: the UI thread, as every provider.

#ifndef BROWSER_NET_TEST_LIST_FILTERS_PROVIDER_H_
#define BROWSER_NET_TEST_LIST_FILTERS_PROVIDER_H_

#include <string>
#include <utility>

#include "components/pelva_palisar/browser/ad_block_filters_provider.h"

namespace pelva::test {

class ListFiltersProvider : public pelva_palisar::AdBlockFiltersProvider {
 public:
  explicit ListFiltersProvider(bool is_default_engine)
      : AdBlockFiltersProvider(is_default_engine) {}

  void SetList(std::string list) {
    list_ = std::move(list);
    NotifyObservers(is_default_engine());
  }

  // pelva_palisar::AdBlockFiltersProvider:
  void LoadFilterSet(pelva_palisar::FilterSetLoadedCallback callback) override {
    std::move(callback).Run(pelva_palisar::AddListCallback(list_, 0));
  }
  std::string GetNameForDebugging() override { return "ListFiltersProvider"; }

 private:
  std::string list_;
};

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_LIST_FILTERS_PROVIDER_H_
