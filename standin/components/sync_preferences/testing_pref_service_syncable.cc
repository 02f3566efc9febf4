/*
 * Sets up a testing pref service on a syncable registry and gives typed access to it.
 */
#include "components/sync_preferences/testing_pref_service_syncable.h"

#include <memory>

namespace sync_preferences {

TestingPrefServiceSyncable::TestingPrefServiceSyncable()
    : TestingPrefServiceBase(
          std::make_unique<user_prefs::PrefRegistrySyncable>()) {}

TestingPrefServiceSyncable::~TestingPrefServiceSyncable() = default;

user_prefs::PrefRegistrySyncable* TestingPrefServiceSyncable::registry() {
  // The downcast holds because the constructor passes in a PrefRegistrySyncable.
  return static_cast<user_prefs::PrefRegistrySyncable*>(registry_base());
}

}  // namespace sync_preferences
