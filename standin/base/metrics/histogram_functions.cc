/*
 * Records one sample per call: each function gets the histogram from a factory by name, creating
 * it if needed, and adds to it at once. No pointer is cached, so every call pays for the lookup.
 * The named shapes are fixed arguments to a few general functions, which keeps all callers of one
 * form on the same bounds.
 */
#include "base/metrics/histogram_functions.h"

#include "base/metrics/histogram.h"
#include "base/metrics/histogram_base.h"
#include "base/metrics/sparse_histogram.h"

namespace base {
namespace {

constexpr int32_t kUma = HistogramBase::kUmaTargetedHistogramFlag;

}  // namespace

void UmaHistogramBoolean(std::string_view name, bool sample) {
  BooleanHistogram::FactoryGet(name, kUma)->AddBoolean(sample);
}

// The bucket count is the most that adjustment allows for these bounds, which makes each bucket
// one wide. An exclusive_max of 4 asks for 5 buckets with boundaries 0, 1, 2, 3, 4, INT32_MAX.
// Above 10001 the bucket cap applies and values begin to share buckets.
void UmaHistogramExactLinear(std::string_view name,
                             int sample,
                             int exclusive_max) {
  LinearHistogram::FactoryGet(name, 1, exclusive_max,
                              static_cast<size_t>(exclusive_max) + 1, kUma)
      ->Add(sample);
}

void UmaHistogramPercentage(std::string_view name, int percent) {
  // With 101 as the exclusive maximum, 100 keeps a bucket of its own and anything larger
  // overflows.
  UmaHistogramExactLinear(name, percent, 101);
}

void UmaHistogramCustomCounts(std::string_view name,
                              int sample,
                              int min,
                              int exclusive_max,
                              size_t buckets) {
  Histogram::FactoryGet(name, min, exclusive_max, buckets, kUma)->Add(sample);
}

void UmaHistogramCounts100(std::string_view name, int sample) {
  UmaHistogramCustomCounts(name, sample, 1, 100, 50);
}

void UmaHistogramCounts1000(std::string_view name, int sample) {
  UmaHistogramCustomCounts(name, sample, 1, 1000, 50);
}

void UmaHistogramCounts10000(std::string_view name, int sample) {
  UmaHistogramCustomCounts(name, sample, 1, 10000, 50);
}

void UmaHistogramCounts1M(std::string_view name, int sample) {
  UmaHistogramCustomCounts(name, sample, 1, 1000000, 50);
}

void UmaHistogramCustomTimes(std::string_view name,
                             TimeDelta sample,
                             TimeDelta min,
                             TimeDelta max,
                             size_t buckets) {
  // Bounds and sample are both turned into milliseconds; pairing this factory with the microsecond
  // add would inflate samples a thousandfold.
  Histogram::FactoryTimeGet(name, min, max, buckets, kUma)->AddTime(sample);
}

void UmaHistogramCustomMicrosecondsTimes(std::string_view name,
                                         TimeDelta sample,
                                         TimeDelta min,
                                         TimeDelta max,
                                         size_t buckets) {
  // Bounds and samples are clamped to INT32_MAX microseconds, about 35.8 minutes, so longer
  // durations cannot be told apart.
  Histogram::FactoryMicrosecondsTimeGet(name, min, max, buckets, kUma)
      ->AddTimeMicrosecondsGranularity(sample);
}

void UmaHistogramTimes(std::string_view name, TimeDelta sample) {
  UmaHistogramCustomTimes(name, sample, Milliseconds(1), Seconds(10), 50);
}

void UmaHistogramMediumTimes(std::string_view name, TimeDelta sample) {
  // Everything under 10 ms shares the underflow bucket.
  UmaHistogramCustomTimes(name, sample, Milliseconds(10), Minutes(3), 50);
}

void UmaHistogramLongTimes(std::string_view name, TimeDelta sample) {
  UmaHistogramCustomTimes(name, sample, Milliseconds(1), Hours(1), 50);
}

void UmaHistogramSparse(std::string_view name, int sample) {
  SparseHistogram::FactoryGet(name, kUma)->Add(sample);
}

void UmaHistogramMemoryKB(std::string_view name, int sample) {
  // Samples below 1000 are not told apart, and those from 500000 up share the overflow bucket.
  UmaHistogramCustomCounts(name, sample, 1000, 500000, 50);
}

void UmaHistogramMemoryMB(std::string_view name, int sample) {
  UmaHistogramCustomCounts(name, sample, 1, 1000, 50);
}

}  // namespace base
