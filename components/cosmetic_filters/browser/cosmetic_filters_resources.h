// The browser's side of "cosmetic_filters.mojom.CosmeticFiltersResources"
// for one renderer frame: turns the interface's texts into the ad-block
// service's arguments and its dictionaries into replies. Owned by its
// self-owned receiver; keeps no state between calls.
//
// Threading: the ad-block service's task runner, where the engines live.

#ifndef COMPONENTS_COSMETIC_FILTERS_BROWSER_COSMETIC_FILTERS_RESOURCES_H_
#define COMPONENTS_COSMETIC_FILTERS_BROWSER_COSMETIC_FILTERS_RESOURCES_H_

#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "components/cosmetic_filters/common/cosmetic_filters.mojom.h"

namespace pelva_palisar {
class AdBlockService;
}

namespace cosmetic_filters {

class CosmeticFiltersResourcesImpl : public mojom::CosmeticFiltersResources {
 public:
  // `service` outlives the implementation.
  explicit CosmeticFiltersResourcesImpl(pelva_palisar::AdBlockService* service);
  CosmeticFiltersResourcesImpl(const CosmeticFiltersResourcesImpl&) = delete;
  CosmeticFiltersResourcesImpl& operator=(const CosmeticFiltersResourcesImpl&) =
      delete;
  ~CosmeticFiltersResourcesImpl() override;

  // mojom::CosmeticFiltersResources:
  // `input` is the JSON object {"classes": [...], "ids": [...]}; anything
  // else is answered with an empty dictionary.
  void HiddenClassIdSelectors(const std::string& input,
                              const std::vector<std::string>& exceptions,
                              HiddenClassIdSelectorsCallback callback) override;
  void UrlCosmeticResources(const std::string& url,
                            bool aggressive_blocking,
                            UrlCosmeticResourcesCallback callback) override;

 private:
  const raw_ptr<pelva_palisar::AdBlockService> service_;
};

}  // namespace cosmetic_filters

#endif  // COMPONENTS_COSMETIC_FILTERS_BROWSER_COSMETIC_FILTERS_RESOURCES_H_
