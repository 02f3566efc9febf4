/*
 * Turns the installed directory of one component into filter data for an ad-block engine. The
 * constructor registers the component with the updater; each ready version then reaches
 * OnComponentReady, which stores its path and notifies the observers, and LoadFilterSet reads the
 * list file below that path. The path is the only member that changes: while it is empty the
 * provider is not initialized and a load adds nothing.
 */
#include "components/pelva_palisar/browser/ad_block_component_filters_provider.h"

#include <utility>
#include <vector>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/pelva_palisar/browser/ad_block_component_installer.h"

namespace pelva_palisar {

namespace {

std::string ReadListBytes(const base::FilePath& path) {
  std::vector<uint8_t> bytes = pelva_component_updater::GetDATFileData(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

AdBlockComponentFiltersProvider::AdBlockComponentFiltersProvider(
    component_updater::ComponentUpdateService* cus,
    const FilterListCatalogEntry& catalog_entry,
    bool is_default_engine)
    : AdBlockFiltersProvider(is_default_engine),
      component_id_(catalog_entry.component_id),
      permission_mask_(catalog_entry.permission_mask),
      component_updater_(cus) {
  if (component_updater_) {
    // The updater keeps this callback, so it holds a weak pointer: a version that gets ready after
    // the provider is gone is ignored.
    RegisterAdBlockFiltersComponent(
        component_updater_, catalog_entry.base64_public_key, component_id_,
        catalog_entry.title,
        base::BindRepeating(&AdBlockComponentFiltersProvider::OnComponentReady,
                            weak_factory_.GetWeakPtr()));
  }
}

AdBlockComponentFiltersProvider::~AdBlockComponentFiltersProvider() = default;

void AdBlockComponentFiltersProvider::OnComponentReady(
    const base::FilePath& path) {
  base::FilePath old = std::move(component_path_);
  component_path_ = path;
  // The new path is already stored here, so an observer that reloads at once reads the new
  // version.
  NotifyObservers(is_default_engine());
  // There is no old directory on the first call, and a path reported twice is kept, since deleting
  // it would remove the version in use.
  if (!old.empty() && old != path) {
    base::ThreadPool::PostTask(
        FROM_HERE, {base::MayBlock(), base::TaskPriority::BEST_EFFORT},
        base::BindOnce(base::IgnoreResult(&base::DeletePathRecursively), old));
  }
}

void AdBlockComponentFiltersProvider::LoadFilterSet(
    FilterSetLoadedCallback callback) {
  if (component_path_.empty()) {
    std::move(callback).Run(AddNothingCallback());
    return;
  }
  // The task gets its own copy of the path and the reply does not use the provider, so the
  // callback still runs if the provider is destroyed during the read.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&ReadListBytes, component_path_.AppendASCII(kListFile)),
      base::BindOnce(
          [](FilterSetLoadedCallback callback, uint8_t mask,
             std::string bytes) {
            std::move(callback).Run(AddListCallback(std::move(bytes), mask));
          },
          std::move(callback), permission_mask_));
}

std::string AdBlockComponentFiltersProvider::GetNameForDebugging() {
  return "AdBlockComponentFiltersProvider";
}

bool AdBlockComponentFiltersProvider::IsInitialized() const {
  return !component_path_.empty();
}

}  // namespace pelva_palisar
