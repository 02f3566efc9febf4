/*
 * Fills a new registry from this one, which stays unchanged, and hands the new one to the caller
 * to own.
 */
#include "components/pref_registry/pref_registry_syncable.h"

namespace user_prefs {

PrefRegistrySyncable::PrefRegistrySyncable() = default;
PrefRegistrySyncable::~PrefRegistrySyncable() = default;

std::unique_ptr<PrefRegistrySyncable> PrefRegistrySyncable::ForkForIncognito()
    const {
  auto fork = std::make_unique<PrefRegistrySyncable>();
  fork->CopyRegistrationsFrom(*this);
  return fork;
}

}  // namespace user_prefs
