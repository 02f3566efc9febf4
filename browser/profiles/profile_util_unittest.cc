/*
 * Tests the move of HTTPS-only mode between the preference and the all-sites setting. One test
 * walks a table of starting pairs, with the feature on and off, and compares both values after
 * each of two runs. The other uses a profile that has no content-settings map.
 */
#include "browser/profiles/profile_util.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::ControlType;

TEST(MigrateHttpsOnlyModePrefTest, HttpsOnlyLivesInOnePlace) {
  struct Case {
    const char* name;
    bool feature;
    bool https_only_before;
    ControlType setting_before;
    bool https_only_after;
    ControlType setting_after;
  } const kCases[] = {
      {"on, platform HTTPS-only", true, true, ControlType::BLOCK_THIRD_PARTY,
       false, ControlType::BLOCK},
      {"on, nothing to carry", true, false, ControlType::BLOCK_THIRD_PARTY,
       false, ControlType::BLOCK_THIRD_PARTY},
      {"on, strict already", true, false, ControlType::BLOCK, false,
       ControlType::BLOCK},
      {"off, strict setting", false, false, ControlType::BLOCK, true,
       ControlType::BLOCK_THIRD_PARTY},
      {"off, standard setting", false, false, ControlType::BLOCK_THIRD_PARTY,
       false, ControlType::BLOCK_THIRD_PARTY},
      {"off, platform HTTPS-only stays", false, true,
       ControlType::BLOCK_THIRD_PARTY, true, ControlType::BLOCK_THIRD_PARTY},
  };
  base::test::TaskEnvironment task_environment;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Declared before the profile, so the feature state is in place while the profile is built and
    // is restored only after it is gone.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.feature);
    TestingProfile profile;
    HostContentSettingsMap* map =
        HostContentSettingsMapFactory::GetForProfile(&profile);
    // Both places are set once the profile exists, so each case starts from its own pair whatever
    // the profile's construction left there.
    profile.GetPrefs()->SetBoolean(prefs::kHttpsOnlyModeEnabled,
                                   c.https_only_before);
    pelva_palisar::SetHttpsUpgradeControlType(map, c.setting_before, GURL());
    // A second set-up changes nothing more.
    for (int run = 0; run < 2; ++run) {
      // In the first case run one turns true and BLOCK_THIRD_PARTY into false and BLOCK; run two
      // finds the preference false and writes nothing. In "off, strict setting" run two finds
      // BLOCK_THIRD_PARTY and likewise stops.
      MigrateHttpsOnlyModePref(&profile);
      EXPECT_EQ(c.https_only_after,
                profile.GetPrefs()->GetBoolean(prefs::kHttpsOnlyModeEnabled));
      EXPECT_EQ(c.setting_after,
                pelva_palisar::GetHttpsUpgradeControlType(map, GURL()));
    }
  }
}

TEST(MigrateHttpsOnlyModePrefTest, ProfileWithoutMapIsLeftAlone) {
  base::test::TaskEnvironment task_environment;
  TestingProfile::Builder builder;
  // This profile type stands for those without a map.
  builder.SetProfileType(profile_metrics::BrowserProfileType::kSystem);
  std::unique_ptr<TestingProfile> system = builder.Build();
  // True is the value the feature-on branch would clear, so with the feature on its survival shows
  // the early return.
  system->GetPrefs()->SetBoolean(prefs::kHttpsOnlyModeEnabled, true);
  MigrateHttpsOnlyModePref(system.get());
  EXPECT_TRUE(system->GetPrefs()->GetBoolean(prefs::kHttpsOnlyModeEnabled));
}

}  // namespace
