// The step of a profile's initialisation that carries its search version.

#include <memory>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

// With no value set beforehand the result depends on the profile: 31 for a new one, 6 for an
// existing one. A value already set wins in both: 12 stays 12 in a new profile, and 31 is not
// lowered to 6 in an existing one.
TEST(PelvaProfileInitTest, AUserSetSearchVersionIsKept) {
  base::test::TaskEnvironment task_environment;
  const struct {
    int user_value;  // 0: none
    bool new_profile;
    int expected;
  } kCases[] = {
      {0, true, 31},
      {0, false, 6},
      {12, true, 12},
      {31, false, 31},
  };
  for (const auto& c : kCases) {
    TestingProfile profile;
    PrefService* prefs = profile.GetPrefs();
    if (c.user_value) {
      prefs->SetInteger(kPelvaDefaultSearchVersion, c.user_value);
    }
    SetDefaultSearchVersionPref(prefs, c.new_profile);
    EXPECT_EQ(c.expected, prefs->GetInteger(kPelvaDefaultSearchVersion))
        << c.user_value << " " << c.new_profile;
    // The version must end up as a user setting even when the function chose it.
    EXPECT_TRUE(prefs->FindPreference(kPelvaDefaultSearchVersion)
                    ->HasUserSetting());
  }
}

}  // namespace
