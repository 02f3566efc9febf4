/*
 * Converts durations to 32-bit samples and passes them to the virtual Add(), so every kind of
 * histogram shares one conversion.
 */
#include "base/metrics/histogram_base.h"

#include <algorithm>
#include <limits>

namespace base {
namespace {

// Clamping comes before the narrowing cast, so a huge duration becomes INT32_MAX instead of
// wrapping. Negative values stay negative.
HistogramBase::Sample ClampToSample(int64_t value) {
  return static_cast<HistogramBase::Sample>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max()));
}

}  // namespace

HistogramBase::HistogramBase(std::string_view name, Kind kind, int32_t flags)
    : name_(name), kind_(kind), flags_(flags) {}

HistogramBase::~HistogramBase() = default;

void HistogramBase::AddTime(TimeDelta time) {
  Add(ClampToSample(time.InMilliseconds()));
}

void HistogramBase::AddTimeMicrosecondsGranularity(TimeDelta time) {
  Add(ClampToSample(time.InMicroseconds()));
}

}  // namespace base
