/*
 * Runs a table of download inputs through DownloadTargetDeterminer with the feature off and then
 * on. Asking the determiner, not FileTypeDangerLevel directly, also tests where the override sits
 * among the other steps of the decision.
 */
#include "browser/download/pelva_download_danger_level.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "chrome/browser/download/download_target_determiner.h"

namespace pelva {
namespace {

using DownloadFileType::ALLOW_ON_USER_GESTURE;
using DownloadFileType::DangerLevel;
using DownloadFileType::DANGEROUS;
using DownloadFileType::NOT_DANGEROUS;

// The decision as the browser makes it, with the system's last step
// installed by the test environment.
TEST(DownloadDangerLevelTest, TheFeatureChangesOnlyThePolicysAnswer) {
  // Each row holds the expected level for both feature states; equal columns mean that the
  // override has nothing to change or is not reached. The two gesture rows differ in visits: with
  // none the policy's ALLOW_ON_USER_GESTURE stands until the feature lowers it, while 2 visits
  // give NOT_DANGEROUS even with the feature off.
  const struct {
    const char* name;
    DownloadDangerInputs inputs;
    DangerLevel feature_off;
    DangerLevel feature_on;
  } kCases[] = {
      {"dangerous type",
       {.file_type_level = DANGEROUS},
       DANGEROUS,
       NOT_DANGEROUS},
      {"type allowed on a gesture, no visits",
       {.file_type_level = ALLOW_ON_USER_GESTURE, .has_user_gesture = true},
       ALLOW_ON_USER_GESTURE,
       NOT_DANGEROUS},
      {"safe type", {}, NOT_DANGEROUS, NOT_DANGEROUS},
      // Settled before the policy's answer: kept either way.
      {"unapproved extension",
       {.unapproved_extension = true, .file_type_level = DANGEROUS},
       DANGEROUS,
       DANGEROUS},
      {"target chosen by the person",
       {.user_chose_target = true, .file_type_level = DANGEROUS},
       NOT_DANGEROUS,
       NOT_DANGEROUS},
      {"gesture on a visited referrer",
       {.file_type_level = ALLOW_ON_USER_GESTURE,
        .has_user_gesture = true,
        .prior_visits_to_referrer = 2},
       NOT_DANGEROUS,
       NOT_DANGEROUS},
  };
  for (bool enabled : {false, true}) {
    // Scoped to the loop body, so the first pass's state is undone before the second sets its own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(kPelvaOverrideDownloadDangerLevel, enabled);
    for (const auto& c : kCases) {
      EXPECT_EQ(DownloadTargetDeterminer::GetDangerLevel(c.inputs),
                enabled ? c.feature_on : c.feature_off)
          << c.name << ", feature " << enabled;
    }
  }
}

// No ScopedFeatureList here, so the declared default is what gets tested.
TEST(DownloadDangerLevelTest, TheFeatureIsOffByDefault) {
  EXPECT_FALSE(base::FeatureList::IsEnabled(kPelvaOverrideDownloadDangerLevel));
  EXPECT_EQ(
      DownloadTargetDeterminer::GetDangerLevel({.file_type_level = DANGEROUS}),
      DANGEROUS);
}

}  // namespace
}  // namespace pelva
