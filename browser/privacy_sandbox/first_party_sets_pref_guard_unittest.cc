/*
 * Checks the guard on a testing profile, with true stored before the guard exists and with true
 * written while it is watching. The second case also records the changes another observer sees, to
 * show that the guard does not keep writing.
 */
#include "browser/privacy_sandbox/first_party_sets_pref_guard.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/browser/privacy_sandbox/privacy_sandbox_settings_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

class FirstPartySetsPrefGuardTest : public testing::Test {
 protected:
  PrefService* prefs() { return profile_.GetPrefs(); }

  // Declared before the profile, so it is built first and destroyed last.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
};

TEST_F(FirstPartySetsPrefGuardTest, TheSettingsFactoryBuildsTheGuard) {
  EXPECT_NE(PrivacySandboxSettingsFactory::GetForProfile(&profile_), nullptr);
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled));
}

TEST_F(FirstPartySetsPrefGuardTest, AStoredTrueIsResetAtConstruction) {
  // Stored before the guard exists, so no change notice can reach it. Only the constructor's own
  // call of the handler can reset the value.
  profile_.GetTestingPrefService()->SetUserPref(
      prefs::kPrivacySandboxFirstPartySetsEnabled, base::Value(true));
  FirstPartySetsPrefGuard guard(prefs());
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled));
}

TEST_F(FirstPartySetsPrefGuardTest, AWriteOfTrueIsFollowedByFalseAndNothingMore) {
  FirstPartySetsPrefGuard guard(prefs());
  std::vector<bool> seen;
  PrefChangeRegistrar watcher;
  watcher.Init(prefs());
  watcher.Add(prefs::kPrivacySandboxFirstPartySetsEnabled,
              base::BindRepeating(
                  [](PrefService* prefs, std::vector<bool>* seen) {
                    // Reads the current value at the time of the notice. If the guard is notified
                    // first, its nested write makes this {false, false}; if the watcher is first,
                    // {true, false}. Only the last entry is therefore asserted.
                    seen->push_back(prefs->GetBoolean(
                        prefs::kPrivacySandboxFirstPartySetsEnabled));
                  },
                  prefs(), &seen));

  prefs()->SetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled, true);
  EXPECT_FALSE(prefs()->GetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled));
  // The guard's false is the last change: a write of false again is no change.
  ASSERT_FALSE(seen.empty());
  EXPECT_FALSE(seen.back());
  const size_t changes = seen.size();
  prefs()->SetBoolean(prefs::kPrivacySandboxFirstPartySetsEnabled, false);
  EXPECT_EQ(seen.size(), changes);
}

}  // namespace
