/*
 * Drives the rebuild of one engine as a chain of callbacks. A change starts a numbered load from
 * the providers, the loaded callback fills a FilterSetBuilder on the task runner, and the reply
 * parks that set until the resources arrive. Resources then go to the engine together with the
 * parked set, or alone when none is parked. Replies to this object are bound to weak pointers, so
 * those that arrive after its destruction do nothing.
 */
#include "components/pelva_palisar/browser/engine_source_observer.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/pelva_palisar/browser/ad_block_engine.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider_manager.h"

namespace pelva_palisar {

namespace {

FilterSetBuilder FillFilterSet(FilterSetCallback callback) {
  FilterSetBuilder set;
  std::move(callback).Run(&set);
  return set;
}

}  // namespace

EngineSourceObserver::EngineSourceObserver(
    AdBlockEngine* engine,
    AdBlockFiltersProviderManager* filters_source,
    AdBlockResourceProvider* resource_provider,
    scoped_refptr<base::SequencedTaskRunner> task_runner)
    : engine_(engine),
      engine_weak_(engine->AsWeakPtr()),
      is_default_engine_(engine->IsDefaultEngine()),
      filters_source_(filters_source),
      resource_provider_(resource_provider),
      task_runner_(std::move(task_runner)) {
  filters_source_->AddObserver(this);
  // Passes its own engine kind, so the check in OnChanged lets this first load through.
  OnChanged(is_default_engine_);
}

EngineSourceObserver::~EngineSourceObserver() {
  filters_source_->RemoveObserver(this);
  resource_provider_->RemoveObserver(this);
}

void EngineSourceObserver::OnChanged(bool is_default_engine) {
  if (is_default_engine != is_default_engine_) {
    return;
  }
  filters_source_->LoadFilterSetForEngine(
      is_default_engine,
      base::BindOnce(&EngineSourceObserver::OnFilterSetCallbackLoaded,
                     weak_factory_.GetWeakPtr(), ++last_load_started_));
}

void EngineSourceObserver::OnFilterSetCallbackLoaded(
    uint64_t load,
    FilterSetCallback callback) {
  task_runner_->PostTaskAndReplyWithResult(
      FROM_HERE, base::BindOnce(&FillFilterSet, std::move(callback)),
      base::BindOnce(&EngineSourceObserver::OnFilterSetBuilt,
                     weak_factory_.GetWeakPtr(), load));
}

void EngineSourceObserver::OnFilterSetBuilt(uint64_t load,
                                            FilterSetBuilder filter_set) {
  // If load 3 is filled before load 2, newest_load_built_ is 3 and load 2 is dropped here; in the
  // usual order 2 is taken and 3 then replaces it.
  if (load < newest_load_built_) {
    return;  // A newer set is already pending or built.
  }
  newest_load_built_ = load;
  // Must be stored before LoadResources, which may answer synchronously and run OnResourcesLoaded
  // inside this call.
  pending_filter_set_ = std::move(filter_set);
  resource_provider_->AddObserver(this);
  resource_provider_->LoadResources(base::BindOnce(
      &EngineSourceObserver::OnResourcesLoaded, weak_factory_.GetWeakPtr()));
}

void EngineSourceObserver::OnResourcesLoaded(
    const std::string& resources_json) {
  if (pending_filter_set_) {
    FilterSetBuilder set = std::move(*pending_filter_set_);
    // A moved-from optional still holds a value; without the reset the next resources would send
    // an emptied set to the engine.
    pending_filter_set_.reset();
    task_runner_->PostTask(
        FROM_HERE, base::BindOnce(&AdBlockEngine::OnFilterSetLoaded,
                                  engine_weak_, std::move(set),
                                  resources_json));
    return;
  }
  task_runner_->PostTask(FROM_HERE,
                         base::BindOnce(&AdBlockEngine::UseResources,
                                        engine_weak_, resources_json));
}

}  // namespace pelva_palisar
