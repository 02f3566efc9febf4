// The registry of a profile's preferences: PrefRegistrySimple plus the flags
// that mark a key as synced between the user's devices.
//
//   registry->RegisterStringPref(kGuid, "",
//                                user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
//
// Threading: as PrefRegistry.

#ifndef STANDIN_COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_
#define STANDIN_COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_

#include <memory>

#include "components/prefs/pref_registry_simple.h"

namespace user_prefs {

class PrefRegistrySyncable : public PrefRegistrySimple {
 public:
  enum : uint32_t {
    // Synced between devices.
    SYNCABLE_PREF = 1 << 0,
    // Synced between devices ahead of other keys.
    SYNCABLE_PRIORITY_PREF = 1 << 1,
  };

  PrefRegistrySyncable();
  PrefRegistrySyncable(const PrefRegistrySyncable&) = delete;
  PrefRegistrySyncable& operator=(const PrefRegistrySyncable&) = delete;
  ~PrefRegistrySyncable() override;

  // A new registry with the same keys, defaults and flags, for the
  // off-the-record profile's preferences.
  std::unique_ptr<PrefRegistrySyncable> ForkForIncognito() const;
};

}  // namespace user_prefs

#endif  // STANDIN_COMPONENTS_PREF_REGISTRY_PREF_REGISTRY_SYNCABLE_H_
