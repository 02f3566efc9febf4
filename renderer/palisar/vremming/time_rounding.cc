/*
 * Supplies coarser time resolutions while the rounding feature is on, and applies them to
 * durations. Rounding goes to the nearest millisecond and does nothing without the feature,
 * whereas the processing duration is floored in either state, with only its unit changing.
 */
#include "renderer/palisar/vremming/time_rounding.h"

#include <limits>

#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar {
namespace {

constexpr int64_t kMillisecond = 1000;

bool RoundingOn() {
  return base::FeatureList::IsEnabled(features::kPelvaRoundTimeStamps);
}

}  // namespace

int64_t TimeClampResolutionMicroseconds(bool cross_origin_isolated) {
  if (RoundingOn()) {
    return kMillisecond;
  }
  return cross_origin_isolated ? 5 : 100;
}

int64_t CoarseDurationResolutionMicroseconds() {
  return RoundingOn() ? kMillisecond : 100;
}

base::TimeDelta RoundTimeDeltaToMilliseconds(base::TimeDelta delta) {
  if (!RoundingOn() || delta.is_inf()) {
    return delta;
  }
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const int64_t t = delta.InMicroseconds();
  if (t >= 0) {
    // Tested before adding half a unit, as the sum would overflow int64.
    if (t > kMax - kMillisecond / 2) {
      return base::TimeDelta::Max();
    }
    // Integer division drops the remainder: 1499 + 500 = 1999 gives 1000, and 1500 + 500 = 2000
    // gives 2000.
    return base::TimeDelta::FromMicroseconds((t + kMillisecond / 2) /
                                             kMillisecond * kMillisecond);
  }
  if (t < kMin + kMillisecond / 2) {
    return base::TimeDelta::Min();
  }
  // Division truncates toward zero, so half a unit is subtracted here: -1500 becomes -2000 and
  // -1499 becomes -1000.
  return base::TimeDelta::FromMicroseconds((t - kMillisecond / 2) /
                                           kMillisecond * kMillisecond);
}

double CoarsenProcessingDurationSeconds(base::TimeDelta duration) {
  if (duration.is_inf()) {
    return duration.InSecondsF();
  }
  const int64_t resolution = CoarseDurationResolutionMicroseconds();
  const int64_t t = duration.InMicroseconds();
  // Floored, also below zero.
  int64_t floored = t / resolution * resolution;
  // Truncation moves negative values up, so one more unit comes off: -1 gives 0, then -1000. Close
  // to the int64 minimum that step is skipped to avoid overflow.
  if (floored > t &&
      floored >= std::numeric_limits<int64_t>::min() + resolution) {
    floored -= resolution;
  }
  return static_cast<double>(floored) / base::TimeDelta::kMicrosecondsPerSecond;
}

}  // namespace pelva_palisar
