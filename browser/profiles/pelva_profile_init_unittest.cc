// The steps of a profile's initialisation that carry its search version and
// its HTTPS-only mode.

#include <memory>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/profiles/https_only_mode_migration.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::ControlType;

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
    EXPECT_TRUE(prefs->FindPreference(kPelvaDefaultSearchVersion)
                    ->HasUserSetting());
  }
}

TEST(PelvaProfileInitTest, HttpsOnlyModeMovesToWhereTheFeatureKeepsIt) {
  base::test::TaskEnvironment task_environment;
  const struct {
    const char* name;
    bool https_by_default;
    bool pref_before;
    ControlType setting_before;
    bool pref_after;
    ControlType setting_after;
  } kCases[] = {
      {"feature on: preference to strict setting", true, true,
       ControlType::BLOCK_THIRD_PARTY, false, ControlType::BLOCK},
      {"feature on: nothing to carry", true, false,
       ControlType::BLOCK_THIRD_PARTY, false, ControlType::BLOCK_THIRD_PARTY},
      {"feature off: strict setting to preference", false, false,
       ControlType::BLOCK, true, ControlType::BLOCK_THIRD_PARTY},
      {"feature off: standard stays", false, false,
       ControlType::BLOCK_THIRD_PARTY, false, ControlType::BLOCK_THIRD_PARTY},
  };
  for (const auto& c : kCases) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.https_by_default);
    TestingProfile profile;
    PrefService* prefs = profile.GetPrefs();
    HostContentSettingsMap* map =
        HostContentSettingsMapFactory::GetForProfile(&profile);
    prefs->SetBoolean(prefs::kHttpsOnlyModeEnabled, c.pref_before);
    pelva_palisar::SetHttpsUpgradeControlType(map, c.setting_before, GURL());
    // A second initialisation changes nothing more.
    for (int run = 0; run < 2; ++run) {
      MigrateHttpsOnlyModePref(&profile);
      EXPECT_EQ(c.pref_after, prefs->GetBoolean(prefs::kHttpsOnlyModeEnabled))
          << c.name << " run " << run;
      EXPECT_EQ(c.setting_after,
                pelva_palisar::GetHttpsUpgradeControlType(map, GURL()))
          << c.name << " run " << run;
    }
  }
}

}  // namespace
