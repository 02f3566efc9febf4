// Keeps one engine current: on a change of its engine's providers it
// collects a fresh filter set from them, fills it on the ad-block task
// runner, waits for the resources and hands both to the engine; new
// resources alone only replace the engine's resources.
//
//   EngineSourceObserver observer(engine, manager, resource_provider,
//                                 task_runner);   // starts the first load
//
// Loads may overlap, and their file reads finish in any order: each load is
// numbered, and a filled set older than the newest one seen is dropped, so
// an older set never reaches the engine after a newer one.
//
// Threading: the UI thread. `engine`, `filters_source` and
// `resource_provider` outlive the observer; the engine is used only through
// tasks on `task_runner` bound to its weak pointer.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_ENGINE_SOURCE_OBSERVER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_ENGINE_SOURCE_OBSERVER_H_

#include <cstdint>
#include <optional>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_resource_provider.h"

namespace pelva_palisar {

class AdBlockEngine;
class AdBlockFiltersProviderManager;

class EngineSourceObserver : public AdBlockResourceProvider::Observer,
                             public AdBlockFiltersProvider::Observer {
 public:
  EngineSourceObserver(AdBlockEngine* engine,
                       AdBlockFiltersProviderManager* filters_source,
                       AdBlockResourceProvider* resource_provider,
                       scoped_refptr<base::SequencedTaskRunner> task_runner);
  EngineSourceObserver(const EngineSourceObserver&) = delete;
  EngineSourceObserver& operator=(const EngineSourceObserver&) = delete;
  ~EngineSourceObserver() override;

  // AdBlockResourceProvider::Observer:
  void OnResourcesLoaded(const std::string& resources_json) override;
  // AdBlockFiltersProvider::Observer:
  void OnChanged(bool is_default_engine) override;

 private:
  void OnFilterSetCallbackLoaded(uint64_t load, FilterSetCallback callback);
  void OnFilterSetBuilt(uint64_t load, FilterSetBuilder filter_set);

  AdBlockEngine* const engine_;
  const base::WeakPtr<AdBlockEngine> engine_weak_;
  const bool is_default_engine_;
  AdBlockFiltersProviderManager* const filters_source_;
  AdBlockResourceProvider* const resource_provider_;
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;
  std::optional<FilterSetBuilder> pending_filter_set_;
  // Number of the last load started, and of the newest filled set taken.
  uint64_t last_load_started_ = 0;
  uint64_t newest_load_built_ = 0;
  base::WeakPtrFactory<EngineSourceObserver> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_ENGINE_SOURCE_OBSERVER_H_
