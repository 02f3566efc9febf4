/*
 * Resources travel two ways. When the component reports a path, OnComponentReady remembers it,
 * reads the file and pushes the text to the observers; LoadResources instead answers a single
 * caller from the remembered path. The two are independent: a load does not notify observers.
 */
#include "components/pelva_palisar/browser/ad_block_resource_provider.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/pelva_palisar/browser/ad_block_component_installer.h"

namespace pelva_palisar {

AdBlockResourceProvider::AdBlockResourceProvider() = default;

AdBlockResourceProvider::~AdBlockResourceProvider() = default;

void AdBlockResourceProvider::AddObserver(Observer* observer) {
  if (!observers_.HasObserver(observer)) {
    observers_.AddObserver(observer);
  }
}

void AdBlockResourceProvider::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void AdBlockResourceProvider::NotifyResourcesLoaded(
    const std::string& resources_json) {
  for (Observer& observer : observers_) {
    observer.OnResourcesLoaded(resources_json);
  }
}

AdBlockDefaultResourceProvider::AdBlockDefaultResourceProvider(
    component_updater::ComponentUpdateService* cus) {
  // Without an update service nothing is registered, and loads answer "[]" unless OnComponentReady
  // is called directly.
  if (cus) {
    RegisterAdBlockDefaultResourceComponent(
        cus,
        base::BindRepeating(&AdBlockDefaultResourceProvider::OnComponentReady,
                            weak_factory_.GetWeakPtr()));
  }
}

AdBlockDefaultResourceProvider::~AdBlockDefaultResourceProvider() = default;

void AdBlockDefaultResourceProvider::OnComponentReady(
    const base::FilePath& path) {
  // Stored before the read starts, so a load made meanwhile already uses the new path. The weak
  // pointer drops the result if the provider is destroyed first.
  component_path_ = path;
  ReadComponentFileAsString(
      path.AppendASCII(kResourcesFile),
      base::BindOnce(&AdBlockDefaultResourceProvider::NotifyResourcesLoaded,
                     weak_factory_.GetWeakPtr()));
}

void AdBlockDefaultResourceProvider::LoadResources(
    ResourcesLoadedCallback callback) {
  if (component_path_.empty()) {
    std::move(callback).Run("[]");
    return;
  }
  // The caller's callback is passed on without a weak pointer, so destroying the provider does not
  // cancel it.
  ReadComponentFileAsString(component_path_.AppendASCII(kResourcesFile),
                            std::move(callback));
}

}  // namespace pelva_palisar
