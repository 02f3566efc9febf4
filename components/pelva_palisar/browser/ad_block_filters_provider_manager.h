// The process-wide registry of filter-list providers: it knows which
// providers feed which engine, tells the engines' observers when one of their
// providers changed, and combines the answers of all providers of one engine
// into one FilterSetCallback.
//
//   AdBlockFiltersProviderManager::GetInstance()->LoadFilterSetForEngine(
//       /*is_default_engine=*/true, base::BindOnce(&OnLoaded));
//
// Threading: the UI thread; providers may answer from any thread.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTERS_PROVIDER_MANAGER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTERS_PROVIDER_MANAGER_H_

#include <set>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/no_destructor.h"
#include "base/task/cancelable_task_tracker.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"

namespace pelva_palisar {

class AdBlockFiltersProviderManager : public AdBlockFiltersProvider,
                                      public AdBlockFiltersProvider::Observer {
 public:
  static AdBlockFiltersProviderManager* GetInstance();

  AdBlockFiltersProviderManager(const AdBlockFiltersProviderManager&) = delete;
  AdBlockFiltersProviderManager& operator=(
      const AdBlockFiltersProviderManager&) = delete;

  // No duplicate entries; the manager observes `provider`.
  void AddProvider(AdBlockFiltersProvider* provider, bool is_default_engine);
  // REQUIRES: `provider` is registered for that engine. Notifies at once.
  void RemoveProvider(AdBlockFiltersProvider* provider, bool is_default_engine);

  // Answers once with the combined lists of that engine's providers; at once
  // when it has none. A provider destroyed before it answers drops the load.
  void LoadFilterSetForEngine(bool is_default_engine,
                              FilterSetLoadedCallback callback);

  // AdBlockFiltersProvider::Observer:
  void OnChanged(bool is_default_engine) override;

  // AdBlockFiltersProvider (never loaded):
  void LoadFilterSet(FilterSetLoadedCallback callback) override;
  std::string GetNameForDebugging() override;

  // Observers of the manager (the engine observers).
  using AdBlockFiltersProvider::AddObserver;
  using AdBlockFiltersProvider::RemoveObserver;

 private:
  friend class base::NoDestructor<AdBlockFiltersProviderManager>;
  class Collector;

  AdBlockFiltersProviderManager();
  ~AdBlockFiltersProviderManager() override;

  void CombineFilterSetCallbacks(FilterSetLoadedCallback callback,
                                 std::vector<FilterSetCallback> answers);
  std::set<AdBlockFiltersProvider*>& ProvidersOf(bool is_default_engine) {
    return is_default_engine ? default_engine_providers_
                             : additional_engine_providers_;
  }

  std::set<AdBlockFiltersProvider*> default_engine_providers_;
  std::set<AdBlockFiltersProvider*> additional_engine_providers_;
  base::CancelableTaskTracker task_tracker_;
  base::WeakPtrFactory<AdBlockFiltersProviderManager> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTERS_PROVIDER_MANAGER_H_
