/*
 * Runs the setter against the engine's runtime features and compares each table entry by name
 * under three feature settings. A second test starts with autoscroll already on. The engine's
 * flags are global, so they are reset before each run of the setter and at the end of each test.
 */
#include "renderer/palisar/pelva_runtime_features.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "third_party/blink/public/common/features.h"
#include "third_party/blink/public/platform/web_runtime_features.h"

namespace {

TEST(PelvaRuntimeFeaturesTest, FeaturesAfterThePlatformDefaults) {
  struct Expected {
    const char* name;
    // Under: no feature on, file-system access on, middle-button autoscroll on.
    bool plain;
    // The true values here cannot come from the setter, which has no row that switches these
    // features on; they are what the engine holds when left alone.
    bool file_system_access;
    bool autoscroll;
  } const kExpected[] = {
      {"Fledge", false, false, false},
      {"FledgeBiddingAndAuctionServerAPI", false, false, false},
      {"WebGPUExperimentalFeatures", false, false, false},
      {"WebNFC", false, false, false},
      {"AdTagging", false, false, false},
      {"DigitalGoods", false, false, false},
      {"FileSystemAccessLocal", false, true, false},
      {"FileSystemAccessAPIExperimental", false, true, false},
      {"FledgeMultiBid", false, false, false},
      {"MiddleClickAutoscroll", false, false, true},
  };
  enum Setting { kPlain, kFileSystemAccess, kAutoscroll };
  for (Setting setting : {kPlain, kFileSystemAccess, kAutoscroll}) {
    // Lives for one pass of the loop, so the settings do not mix. For kPlain it stays
    // uninitialised and the declared defaults apply.
    base::test::ScopedFeatureList features;
    if (setting == kFileSystemAccess) {
      features.InitAndEnableFeature(blink::features::kFileSystemAccessAPI);
    } else if (setting == kAutoscroll) {
      features.InitAndEnableFeature(
          pelva_renderer::features::kMiddleButtonClickAutoscroll);
    }
    blink::WebRuntimeFeatures::ResetForTesting();
    SetPelvaRuntimeFeatureDefaults();
    for (const Expected& e : kExpected) {
      const bool expected = setting == kPlain ? e.plain
                            : setting == kFileSystemAccess
                                ? e.file_system_access
                                : e.autoscroll;
      // Compared as an optional, so a result without a value fails and does not pass as off.
      EXPECT_EQ(blink::WebRuntimeFeatures::IsFeatureEnabledForTesting(e.name),
                std::optional<bool>(expected))
          << e.name << " under setting " << setting;
    }
  }
  blink::WebRuntimeFeatures::ResetForTesting();
}

TEST(PelvaRuntimeFeaturesTest, AutoscrollIsNeverSwitchedOff) {
  blink::WebRuntimeFeatures::ResetForTesting();
  blink::WebRuntimeFeatures::EnableFeatureFromString("MiddleClickAutoscroll",
                                                     true);
  // The autoscroll feature is off by default, so its row must be skipped; writing its condition as
  // the value would turn the engine's flag off.
  SetPelvaRuntimeFeatureDefaults();
  EXPECT_EQ(blink::WebRuntimeFeatures::IsFeatureEnabledForTesting(
                "MiddleClickAutoscroll"),
            std::optional<bool>(true));
  blink::WebRuntimeFeatures::ResetForTesting();
}

}  // namespace
