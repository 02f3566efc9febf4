// One catalog list delivered as an update component: its "list.txt" for one
// engine, read from the newest installed version.
//
//   AdBlockComponentFiltersProvider provider(cus, catalog_entry,
//                                            /*is_default_engine=*/true);
//
// Threading: the UI thread; the file is read on the thread pool. `cus` (may
// be null) outlives the provider.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_FILTERS_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_FILTERS_PROVIDER_H_

#include <cstdint>
#include <string>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

inline constexpr char kListFile[] = "list.txt";

class AdBlockComponentFiltersProvider : public AdBlockFiltersProvider {
 public:
  AdBlockComponentFiltersProvider(
      component_updater::ComponentUpdateService* cus,
      const FilterListCatalogEntry& catalog_entry,
      bool is_default_engine);
  ~AdBlockComponentFiltersProvider() override;

  // A newly installed version; the previous version's directory is deleted.
  void OnComponentReady(const base::FilePath& path);
  const std::string& component_id() const { return component_id_; }

  // AdBlockFiltersProvider:
  void LoadFilterSet(FilterSetLoadedCallback callback) override;
  std::string GetNameForDebugging() override;
  bool IsInitialized() const override;

 private:
  base::FilePath component_path_;
  const std::string component_id_;
  const uint8_t permission_mask_;
  component_updater::ComponentUpdateService* const component_updater_;
  base::WeakPtrFactory<AdBlockComponentFiltersProvider> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_COMPONENT_FILTERS_PROVIDER_H_
