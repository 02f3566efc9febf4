/*
 * Holds what filter-list providers share: registration with the manager for the object's lifetime,
 * the observer list, and ready-made callbacks that fill a filter set.
 */
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"

#include <utility>

#include "base/functional/bind.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider_manager.h"

namespace pelva_palisar {

FilterSetCallback AddListCallback(std::string list, uint8_t permission_mask) {
  // The text is moved into the callback, which can then run on another sequence after the provider
  // is gone.
  return base::BindOnce(
      [](const std::string& list, uint8_t mask, FilterSetBuilder* set) {
        // The header values are for subscriptions; lists here ignore them.
        set->AddFilterList(list, mask);
      },
      std::move(list), permission_mask);
}

FilterSetCallback AddNothingCallback() {
  return base::BindOnce([](FilterSetBuilder*) {});
}

AdBlockFiltersProvider::AdBlockFiltersProvider(bool is_default_engine)
    : is_default_engine_(is_default_engine), registered_(true) {
  // The derived part is not constructed yet when the manager receives this pointer.
  AdBlockFiltersProviderManager::GetInstance()->AddProvider(this,
                                                            is_default_engine);
}

AdBlockFiltersProvider::AdBlockFiltersProvider(bool is_default_engine,
                                               NoRegistration)
    : is_default_engine_(is_default_engine), registered_(false) {}

AdBlockFiltersProvider::~AdBlockFiltersProvider() {
  // An unregistered provider must not ask the manager to remove it.
  if (registered_) {
    AdBlockFiltersProviderManager::GetInstance()->RemoveProvider(
        this, is_default_engine_);
  }
}

// Providers that wait for their lists override this.
bool AdBlockFiltersProvider::IsInitialized() const {
  return true;
}

void AdBlockFiltersProvider::AddObserver(Observer* observer) {
  if (!observers_.HasObserver(observer)) {
    observers_.AddObserver(observer);
  }
}

void AdBlockFiltersProvider::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void AdBlockFiltersProvider::NotifyObservers(bool is_default_engine) {
  for (Observer& observer : observers_) {
    // Passes on the argument, not is_default_engine_, so a change can be announced for either
    // engine.
    observer.OnChanged(is_default_engine);
  }
}

}  // namespace pelva_palisar
