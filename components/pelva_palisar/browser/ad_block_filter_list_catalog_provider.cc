/*
 * Follows the catalog's update component: each delivered directory is remembered and its catalog
 * file read, with the text going to the observers. A single load reads the same file again for one
 * caller.
 */
#include "components/pelva_palisar/browser/ad_block_filter_list_catalog_provider.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/pelva_palisar/browser/ad_block_component_installer.h"

namespace pelva_palisar {

AdBlockFilterListCatalogProvider::AdBlockFilterListCatalogProvider(
    component_updater::ComponentUpdateService* cus) {
  // With a null service nothing is registered, and the path stays empty until OnComponentReady is
  // called directly.
  if (cus) {
    RegisterAdBlockFilterListCatalogComponent(
        cus,
        base::BindRepeating(&AdBlockFilterListCatalogProvider::OnComponentReady,
                            weak_factory_.GetWeakPtr()));
  }
}

AdBlockFilterListCatalogProvider::~AdBlockFilterListCatalogProvider() = default;

void AdBlockFilterListCatalogProvider::OnComponentReady(
    const base::FilePath& path) {
  // Stored before the read starts, so a load requested meanwhile already uses the new directory.
  component_path_ = path;
  ReadComponentFileAsString(
      path.AppendASCII(kListCatalogFile),
      base::BindOnce(&AdBlockFilterListCatalogProvider::NotifyObservers,
                     weak_factory_.GetWeakPtr()));
}

void AdBlockFilterListCatalogProvider::LoadFilterListCatalog(
    base::OnceCallback<void(const std::string&)> cb) {
  if (component_path_.empty()) {
    return;
  }
  ReadComponentFileAsString(
      component_path_.AppendASCII(kListCatalogFile),
      base::BindOnce(
          [](base::WeakPtr<AdBlockFilterListCatalogProvider> self,
             base::OnceCallback<void(const std::string&)> cb,
             const std::string& text) {
            if (self) {
              std::move(cb).Run(text);
            }
          },
          weak_factory_.GetWeakPtr(), std::move(cb)));
}

void AdBlockFilterListCatalogProvider::AddObserver(Observer* observer) {
  if (!observers_.HasObserver(observer)) {
    observers_.AddObserver(observer);
  }
}

void AdBlockFilterListCatalogProvider::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void AdBlockFilterListCatalogProvider::NotifyObservers(
    const std::string& catalog_json) {
  for (Observer& observer : observers_) {
    observer.OnFilterListCatalogLoaded(catalog_json);
  }
}

}  // namespace pelva_palisar
