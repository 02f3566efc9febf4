// A source of filter-list text for one of the two engines, and the one-shot
// callback with which it adds its lists to a filter set being filled.
//
//   class MyProvider : public AdBlockFiltersProvider {
//     void LoadFilterSet(base::OnceCallback<void(FilterSetCallback)> cb)
//         override;
//   };
//
// A provider registers itself with AdBlockFiltersProviderManager for its
// engine in its base constructor and unregisters in its base destructor.
//
// Threading: the UI thread; a FilterSetCallback runs on the ad-block task
// runner and touches only what it owns.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTERS_PROVIDER_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTERS_PROVIDER_H_

#include <string>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "components/pelva_palisar/browser/engine_handles.h"

namespace pelva_palisar {

// Adds a provider's lists to the set it is given (borrowed).
using FilterSetCallback = base::OnceCallback<void(FilterSetBuilder*)>;
using FilterSetLoadedCallback = base::OnceCallback<void(FilterSetCallback)>;

// A FilterSetCallback that adds `list` with `permission_mask`.
FilterSetCallback AddListCallback(std::string list, uint8_t permission_mask);
// A FilterSetCallback that adds nothing.
FilterSetCallback AddNothingCallback();

class AdBlockFiltersProvider {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnChanged(bool is_default_engine) = 0;
  };

  explicit AdBlockFiltersProvider(bool is_default_engine);
  AdBlockFiltersProvider(const AdBlockFiltersProvider&) = delete;
  AdBlockFiltersProvider& operator=(const AdBlockFiltersProvider&) = delete;
  virtual ~AdBlockFiltersProvider();

  // Answers once with one FilterSetCallback (possibly adding nothing).
  virtual void LoadFilterSet(FilterSetLoadedCallback callback) = 0;
  virtual std::string GetNameForDebugging() = 0;
  // False while the provider still waits for its lists.
  virtual bool IsInitialized() const;

  // A second add of the same observer is ignored.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  bool is_default_engine() const { return is_default_engine_; }
  base::WeakPtr<AdBlockFiltersProvider> AsWeakPtr() {
    return weak_factory_.GetWeakPtr();
  }

 protected:
  // For the manager, which is a provider of no engine of its own.
  struct NoRegistration {};
  AdBlockFiltersProvider(bool is_default_engine, NoRegistration);

  void NotifyObservers(bool is_default_engine);

 private:
  const bool is_default_engine_;
  const bool registered_;
  base::ObserverList<Observer>::Unchecked observers_;
  base::WeakPtrFactory<AdBlockFiltersProvider> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_FILTERS_PROVIDER_H_
