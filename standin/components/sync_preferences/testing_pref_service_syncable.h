// A testing PrefService over a profile registry (with sync flags).
//
//   sync_preferences::TestingPrefServiceSyncable prefs;
//   RegisterProfilePrefs(prefs.registry());
//
// Threading: the test's thread.

#ifndef STANDIN_COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_
#define STANDIN_COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_

#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/testing_pref_service.h"

namespace sync_preferences {

class TestingPrefServiceSyncable : public TestingPrefServiceBase {
 public:
  TestingPrefServiceSyncable();
  ~TestingPrefServiceSyncable() override;

  user_prefs::PrefRegistrySyncable* registry();
};

}  // namespace sync_preferences

#endif  // STANDIN_COMPONENTS_SYNC_PREFERENCES_TESTING_PREF_SERVICE_SYNCABLE_H_
