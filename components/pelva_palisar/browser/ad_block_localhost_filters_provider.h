// A fixed list for the default engine that cancels, by the badfilter option,
// the lists' third-party rules against local addresses: where the platform
// checks local-network access itself, those rules would only break pages.
//
//   auto provider = std::make_unique<AdBlockLocalhostFiltersProvider>();
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_LOCALHOST_FILTERS_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_LOCALHOST_FILTERS_PROVIDER_H_

#include <string>

#include "components/pelva_palisar/browser/ad_block_filters_provider.h"

namespace pelva_palisar {

// The list the provider adds, with no permissions.
extern const char kLocalhostBadfilterRules[];

class AdBlockLocalhostFiltersProvider : public AdBlockFiltersProvider {
 public:
  AdBlockLocalhostFiltersProvider();
  ~AdBlockLocalhostFiltersProvider() override;

  // AdBlockFiltersProvider:
  void LoadFilterSet(FilterSetLoadedCallback callback) override;
  std::string GetNameForDebugging() override;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_LOCALHOST_FILTERS_PROVIDER_H_
