// The macro forms of histogram_functions.h, with the same shapes.
//
//   UMA_HISTOGRAM_BOOLEAN("Pelva.Palisar.AllowScriptOnce", true);
//   UMA_HISTOGRAM_ENUMERATION("Pelva.Importer.ImporterSource.2", source);
//
// UMA_HISTOGRAM_ENUMERATION takes an enumeration with kMaxValue, or a sample
// and its exclusive maximum (either enumerators or integers).

#ifndef BASE_METRICS_HISTOGRAM_MACROS_H_
#define BASE_METRICS_HISTOGRAM_MACROS_H_

#include <string_view>
#include <type_traits>

#include "base/metrics/histogram_functions.h"

namespace base::internal {

// Chosen when the macro gets a sample alone. The bucket count then comes from T::kMaxValue, so an
// integer does not compile here.
template <typename T>
void HistogramEnumeration(std::string_view name, T sample) {
  ::base::UmaHistogramEnumeration(name, sample);
}

// Chosen when a boundary is given too. `boundary` is exclusive: sample 7 with boundary 8 has its
// own bucket, while 8 would overflow. The two types are deduced separately, so an int sample may
// go with a size_t boundary.
template <typename T, typename U>
void HistogramEnumeration(std::string_view name, T sample, U boundary) {
  // Rejects an enumerator paired with a plain integer; it does not require both to be the same
  // enumeration.
  static_assert(std::is_enum_v<T> == std::is_enum_v<U>,
                "sample and boundary must both be enumerators or integers");
  ::base::UmaHistogramExactLinear(name, static_cast<int>(sample),
                                  static_cast<int>(boundary));
}

}  // namespace base::internal

// Each macro here expands to a single call that uses every argument once, so arguments with side
// effects are evaluated once. The leading :: keeps the names resolving from inside any namespace.
#define UMA_HISTOGRAM_BOOLEAN(name, sample) \
  ::base::UmaHistogramBoolean(name, sample)
// The variadic part carries one or two arguments, and overload resolution picks the matching
// template by their number.
#define UMA_HISTOGRAM_ENUMERATION(name, ...) \
  ::base::internal::HistogramEnumeration(name, __VA_ARGS__)
#define UMA_HISTOGRAM_EXACT_LINEAR(name, sample, exclusive_max) \
  ::base::UmaHistogramExactLinear(name, sample, exclusive_max)
#define UMA_HISTOGRAM_PERCENTAGE(name, percent) \
  ::base::UmaHistogramPercentage(name, percent)
// `max` is the exclusive maximum: a sample equal to it is counted as overflow.
#define UMA_HISTOGRAM_CUSTOM_COUNTS(name, sample, min, max, buckets) \
  ::base::UmaHistogramCustomCounts(name, sample, min, max, buckets)
#define UMA_HISTOGRAM_COUNTS_100(name, sample) \
  ::base::UmaHistogramCounts100(name, sample)
#define UMA_HISTOGRAM_COUNTS_1000(name, sample) \
  ::base::UmaHistogramCounts1000(name, sample)
#define UMA_HISTOGRAM_COUNTS_10000(name, sample) \
  ::base::UmaHistogramCounts10000(name, sample)
#define UMA_HISTOGRAM_COUNTS_1M(name, sample) \
  ::base::UmaHistogramCounts1M(name, sample)
#define UMA_HISTOGRAM_TIMES(name, sample) \
  ::base::UmaHistogramTimes(name, sample)
#define UMA_HISTOGRAM_MEDIUM_TIMES(name, sample) \
  ::base::UmaHistogramMediumTimes(name, sample)
#define UMA_HISTOGRAM_LONG_TIMES(name, sample) \
  ::base::UmaHistogramLongTimes(name, sample)
#define UMA_HISTOGRAM_CUSTOM_TIMES(name, sample, min, max, buckets) \
  ::base::UmaHistogramCustomTimes(name, sample, min, max, buckets)
// The bounds are TimeDelta values, like the sample, not numbers of microseconds.
#define UMA_HISTOGRAM_CUSTOM_MICROSECONDS_TIMES(name, sample, min, max, \
                                                buckets)                \
  ::base::UmaHistogramCustomMicrosecondsTimes(name, sample, min, max, buckets)
#define UMA_HISTOGRAM_MEMORY_KB(name, sample) \
  ::base::UmaHistogramMemoryKB(name, sample)
#define UMA_HISTOGRAM_MEMORY_MB(name, sample) \
  ::base::UmaHistogramMemoryMB(name, sample)

#endif  // BASE_METRICS_HISTOGRAM_MACROS_H_
