/*
 * Checks rounding, the resolutions in both feature states and the flooring of processing
 * durations, including values next to the int64 limits. Only the middle test sets the feature; the
 * other two run with its default state.
 */
#include "renderer/palisar/vremming/time_rounding.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar {
namespace {

base::TimeDelta Us(int64_t microseconds) {
  return base::TimeDelta::FromMicroseconds(microseconds);
}

TEST(TimeRoundingTest, RoundsToNearestMillisecondHalvesAwayFromZero) {
  // These results need the feature to be on by default. The rows sit on and just below the
  // half-millisecond points on both sides of zero, where adding half a unit with the wrong sign
  // would show.
  static const struct {
    base::TimeDelta input;
    base::TimeDelta expected;
  } kCases[] = {
      {Us(0), Us(0)},
      {Us(499), Us(0)},
      {Us(1499), Us(1000)},
      {Us(1500), Us(2000)},
      {Us(-1500), Us(-2000)},
      {Us(-1499), Us(-1000)},
      {Us(-499), Us(0)},
      {base::TimeDelta::Max(), base::TimeDelta::Max()},
      {base::TimeDelta::Min(), base::TimeDelta::Min()},
      // Past the largest finite values the rounding saturates.
      {base::TimeDelta::FiniteMax(), base::TimeDelta::Max()},
      {base::TimeDelta::FiniteMin(), base::TimeDelta::Min()},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RoundTimeDeltaToMilliseconds(c.input), c.expected)
        << c.input.InMicroseconds();
  }
}

TEST(TimeRoundingTest, FeatureSetsResolutions) {
  static const struct {
    bool enabled;
    int64_t isolated;
    int64_t other;
    int64_t duration;
    base::TimeDelta rounded_1499;
    double processing_1900;
  } kCases[] = {
      {true, 1000, 1000, 1000, Us(1000), 0.001},
      {false, 5, 100, 100, Us(1499), 0.0019},
  };
  for (const auto& c : kCases) {
    // Declared inside the loop so that one case's override ends before the next begins.
    base::test::ScopedFeatureList features;
    if (c.enabled) {
      features.InitAndEnableFeature(features::kPelvaRoundTimeStamps);
    } else {
      features.InitAndDisableFeature(features::kPelvaRoundTimeStamps);
    }
    EXPECT_EQ(TimeClampResolutionMicroseconds(true), c.isolated) << c.enabled;
    EXPECT_EQ(TimeClampResolutionMicroseconds(false), c.other) << c.enabled;
    EXPECT_EQ(CoarseDurationResolutionMicroseconds(), c.duration) << c.enabled;
    EXPECT_EQ(RoundTimeDeltaToMilliseconds(Us(1499)), c.rounded_1499)
        << c.enabled;
    // 1900 microseconds floor to 1000 with the feature on; at a unit of 100 they are already a
    // multiple and stay 0.0019 seconds.
    EXPECT_DOUBLE_EQ(CoarsenProcessingDurationSeconds(Us(1900)),
                     c.processing_1900)
        << c.enabled;
  }
}

TEST(TimeRoundingTest, ProcessingDurationIsFloored) {
  // The values assume the 1000 microsecond unit; at 100, the 999 row would give 0.0009. The last
  // row is so near the int64 minimum that the extra step down is skipped, leaving the truncated
  // value.
  static const struct {
    int64_t microseconds;
    double seconds;
  } kCases[] = {
      {0, 0},
      {999, 0},
      {1000, 0.001},
      {2999, 0.002},
      {-1, -0.001},
      {std::numeric_limits<int64_t>::min() + 1, -9223372036854.775},
  };
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(CoarsenProcessingDurationSeconds(Us(c.microseconds)),
                     c.seconds)
        << c.microseconds;
  }
}

}  // namespace
}  // namespace pelva_palisar
