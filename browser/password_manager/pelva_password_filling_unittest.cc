/*
 * Tests the filling rule through the password manager client with the pref set both ways, and then
 * the rule's own function with the pref left at its default. The real profile registration is
 * used, so the default under test is the shipped one.
 */
#include "browser/password_manager/pelva_password_filling.h"

#include <gtest/gtest.h>

#include "base/values.h"
#include "chrome/browser/password_manager/chrome_password_manager_client.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "components/constants/pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace {

// One row of the rule's truth table: two inputs and the expected answer.
struct FillingCase {
  bool off_the_record;
  bool autofill_private_windows;
  bool filling;
};

class PasswordFillingTest : public testing::TestWithParam<FillingCase> {};

TEST_P(PasswordFillingTest, PrivateWindowsFillOnlyWithTheSwitchOn) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  // The key must be registered before a value can be set or read.
  chrome::RegisterProfilePrefs(prefs.registry());
  prefs.SetUserPref(kPelvaAutofillPrivateWindows,
                    base::Value(GetParam().autofill_private_windows));
  // The client gets the pref service and the private flag directly, so no profile has to be built.
  ChromePasswordManagerClient client(&prefs, GetParam().off_the_record);
  EXPECT_EQ(GetParam().filling, client.IsFillingEnabled());
  // Saving stays off in private windows either way.
  EXPECT_EQ(!GetParam().off_the_record, client.IsSavingAndFillingEnabled());
}

// The four combinations of two flags; private with the switch off is the one that refuses.
INSTANTIATE_TEST_SUITE_P(All,
                         PasswordFillingTest,
                         testing::Values(FillingCase{true, false, false},
                                         FillingCase{true, true, true},
                                         FillingCase{false, false, true},
                                         FillingCase{false, true, true}));

TEST(PasswordFillingDefaultTest, PrivateWindowsFillByDefault) {
  sync_preferences::TestingPrefServiceSyncable prefs;
  chrome::RegisterProfilePrefs(prefs.registry());
  // No user value is set, so the read falls back to the registered default, which has to be true.
  EXPECT_TRUE(IsPasswordFillingAllowedForProfile(&prefs, true));
}

}  // namespace
