// One-line recording into the process's histograms, reported by the usage
// metrics. A histogram is created by its first sample and keeps the shape of
// that first call; later calls with the same name must use the same shape.
//
//   base::UmaHistogramBoolean("Pelva.Palisar.AllowScriptOnce", true);
//   base::UmaHistogramTimes("Pelva.DomainBlock.ShouldBlock", elapsed);
//
// Shapes: Times are 1 ms .. 10 s, MediumTimes 10 ms .. 3 min, LongTimes
// 1 ms .. 1 h, Counts100/1000/10000/1M are 1 .. N, all in 50 exponential
// buckets; Percentage is exact over 0 .. 100; MemoryKB is 1000 .. 500000 and
// MemoryMB 1 .. 1000 in 50 buckets. Time samples are whole milliseconds
// (microseconds for the Microseconds form), truncated and clamped.
// Threading: any thread.

#ifndef BASE_METRICS_HISTOGRAM_FUNCTIONS_H_
#define BASE_METRICS_HISTOGRAM_FUNCTIONS_H_

#include <stddef.h>

#include <string_view>
#include <type_traits>

#include "base/check.h"
#include "base/time/time.h"

namespace base {

void UmaHistogramBoolean(std::string_view name, bool sample);

// Samples in [0, exclusive_max), one bucket each; larger ones overflow.
void UmaHistogramExactLinear(std::string_view name,
                             int sample,
                             int exclusive_max);

// For enumerations with a kMaxValue enumerator.
template <typename T>
requires std::is_enum_v<T>
void UmaHistogramEnumeration(std::string_view name, T sample) {
  using U = std::underlying_type_t<T>;
  static_assert(static_cast<U>(T::kMaxValue) >= 0);
  UmaHistogramExactLinear(name, static_cast<int>(sample),
                          static_cast<int>(T::kMaxValue) + 1);
}

// For enumerations without kMaxValue: `enum_size` is one past the largest.
template <typename T>
requires std::is_enum_v<T>
void UmaHistogramEnumeration(std::string_view name, T sample, T enum_size) {
  UmaHistogramExactLinear(name, static_cast<int>(sample),
                          static_cast<int>(enum_size));
}

void UmaHistogramPercentage(std::string_view name, int percent);

void UmaHistogramCustomCounts(std::string_view name,
                              int sample,
                              int min,
                              int exclusive_max,
                              size_t buckets);
void UmaHistogramCounts100(std::string_view name, int sample);
void UmaHistogramCounts1000(std::string_view name, int sample);
void UmaHistogramCounts10000(std::string_view name, int sample);
void UmaHistogramCounts1M(std::string_view name, int sample);

void UmaHistogramCustomTimes(std::string_view name,
                             TimeDelta sample,
                             TimeDelta min,
                             TimeDelta max,
                             size_t buckets);
void UmaHistogramCustomMicrosecondsTimes(std::string_view name,
                                         TimeDelta sample,
                                         TimeDelta min,
                                         TimeDelta max,
                                         size_t buckets);
void UmaHistogramTimes(std::string_view name, TimeDelta sample);
void UmaHistogramMediumTimes(std::string_view name, TimeDelta sample);
void UmaHistogramLongTimes(std::string_view name, TimeDelta sample);

// One bucket per distinct value.
void UmaHistogramSparse(std::string_view name, int sample);

void UmaHistogramMemoryKB(std::string_view name, int sample);
void UmaHistogramMemoryMB(std::string_view name, int sample);

}  // namespace base

#endif  // BASE_METRICS_HISTOGRAM_FUNCTIONS_H_
