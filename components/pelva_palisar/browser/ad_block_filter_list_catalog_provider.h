// The filter-list catalog ("list_catalog.json") as its update component
// delivers it: observers get each new version's text; a load before the
// first version never answers.
//
//   provider.LoadFilterListCatalog(base::BindOnce(&ParseCatalog));
//
// Threading: the UI thread; the file is read on the thread pool.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTER_LIST_CATALOG_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTER_LIST_CATALOG_PROVIDER_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"

namespace component_updater {
class ComponentUpdateService;
}

namespace pelva_palisar {

inline constexpr char kListCatalogFile[] = "list_catalog.json";

class AdBlockFilterListCatalogProvider {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnFilterListCatalogLoaded(const std::string& catalog_json) = 0;
  };

  explicit AdBlockFilterListCatalogProvider(
      component_updater::ComponentUpdateService* cus);
  AdBlockFilterListCatalogProvider(const AdBlockFilterListCatalogProvider&) =
      delete;
  AdBlockFilterListCatalogProvider& operator=(
      const AdBlockFilterListCatalogProvider&) = delete;
  ~AdBlockFilterListCatalogProvider();

  void OnComponentReady(const base::FilePath& path);
  // Dropped unrun while no catalog version has arrived.
  void LoadFilterListCatalog(base::OnceCallback<void(const std::string&)> cb);

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

 private:
  void NotifyObservers(const std::string& catalog_json);

  base::FilePath component_path_;
  base::ObserverList<Observer>::Unchecked observers_;
  base::WeakPtrFactory<AdBlockFilterListCatalogProvider> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTER_LIST_CATALOG_PROVIDER_H_
