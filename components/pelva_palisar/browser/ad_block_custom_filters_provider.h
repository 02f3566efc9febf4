// The user's own filter rules, stored as one text in local state, for the
// additional engine; and the two kinds of rule other parts append for one
// site: an element-hiding rule and a first-party exception.
//
//   AdBlockCustomFiltersProvider provider(local_state);
//   provider.AddHostCosmeticFilter("#banner", "example.com");
//
// Threading: the UI thread. `local_state` (may be null) outlives the
// provider.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_CUSTOM_FILTERS_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_CUSTOM_FILTERS_PROVIDER_H_

#include <string>

#include "components/pelva_palisar/browser/ad_block_filters_provider.h"

class PrefService;

namespace pelva_palisar {

// Custom rules may use everything that permission-gated resources allow.
inline constexpr uint8_t kCustomFiltersPermissionMask = 0xFF;

class AdBlockCustomFiltersProvider : public AdBlockFiltersProvider {
 public:
  explicit AdBlockCustomFiltersProvider(PrefService* local_state);
  ~AdBlockCustomFiltersProvider() override;

  // Appends "\n" host "##" css_selector "\n". A host that is not a host name
  // or a selector with a control character (it would start another rule,
  // with all permissions) is refused, logged and not stored: false.
  bool AddHostCosmeticFilter(const std::string& css_selector,
                             const std::string& host);
  // Appends "\n@@||" host "^$first-party\n"; refuses a bad host likewise.
  bool AddFirstPartyException(const std::string& host);

  // AdBlockFiltersProvider:
  void LoadFilterSet(FilterSetLoadedCallback callback) override;
  std::string GetNameForDebugging() override;

  // The whole stored text; empty without local state.
  std::string GetCustomFilters() const;
  // Stores `text` verbatim as the whole of the user's rules and tells the
  // observers, which rebuild the engine; nothing without local state.
  void UpdateCustomFilters(const std::string& text);

 private:
  void Append(const std::string& rule);

  PrefService* const local_state_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_CUSTOM_FILTERS_PROVIDER_H_
