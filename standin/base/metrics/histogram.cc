/*
 * Builds and stores bucketed and sparse histograms. The bucketed factories meet in GetOrCreate(),
 * which adjusts the arguments, looks the name up in StatisticsRecorder and, when nothing is found,
 * computes a boundary vector and registers a new object. Boundaries never change after
 * construction, so Add() finds its bucket by binary search without a lock and bumps one atomic
 * counter. SparseHistogram has no boundaries: it counts exact values in a map guarded by a lock.
 * In both designs the first call for a name fixes its kind, and later calls are checked against
 * it.
 */
#include "base/metrics/histogram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/check.h"
#include "base/metrics/sparse_histogram.h"
#include "base/metrics/statistics_recorder.h"

namespace base {
namespace {

using Sample = HistogramBase::Sample;
using Kind = HistogramBase::Kind;

// Closes the overflow bucket as the last boundary. Every declared maximum must stay below it, or
// that bucket would be empty.
constexpr Sample kSampleMax = std::numeric_limits<Sample>::max();
// More buckets than this belong in a sparse histogram; the cap keeps a bad
// argument from allocating gigabytes.
constexpr size_t kMaxBucketCount = 10002;

// Used for the DCHECK messages below. The switch has no default, so a compiler can warn when a
// Kind is added without a name.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kExponential:
      return "exponential";
    case Kind::kLinear:
      return "linear";
    case Kind::kBoolean:
      return "boolean";
    case Kind::kSparse:
      return "sparse";
  }
  return "?";
}

// Brings arguments into the range every histogram can represent.
void AdjustArguments(Sample& minimum, Sample& maximum, size_t& bucket_count) {
  // Boundary 0 is reserved for the underflow bucket, so the first declared boundary must be at
  // least 1 to keep the boundaries increasing.
  minimum = std::max<Sample>(minimum, 1);
  maximum = std::min<Sample>(maximum, kSampleMax - 1);
  if (maximum <= minimum) {
    maximum = minimum + 1;
  }
  // Three is the least that holds underflow, one middle bucket and overflow. The upper limit
  // allows no more buckets than there are whole numbers to separate them: 5 to 10 with 20 buckets
  // becomes 10 - 5 + 2 = 7. As maximum exceeds minimum here, that limit is itself at least 3 and
  // cannot undo the first step.
  bucket_count = std::max<size_t>(bucket_count, 3);
  bucket_count = std::min<size_t>({bucket_count,
                                   static_cast<size_t>(maximum) - minimum + 2,
                                   kMaxBucketCount});
}

// Each boundary is the previous one times a constant ratio that spreads the
// remaining buckets evenly in log space up to `maximum`, and at least one
// above the previous boundary.
std::vector<Sample> ExponentialRanges(Sample minimum,
                                      Sample maximum,
                                      size_t bucket_count) {
  // For 1 to 100 in 4 buckets the result is 0, 1, 10, 100, INT32_MAX: the first step covers half
  // of log(100), the second the rest.
  std::vector<Sample> ranges(bucket_count + 1);
  ranges[0] = 0;
  ranges[1] = minimum;
  ranges[bucket_count] = kSampleMax;
  double log_max = std::log(static_cast<double>(maximum));
  Sample current = minimum;
  for (size_t i = 2; i < bucket_count; ++i) {
    double log_current = std::log(static_cast<double>(current));
    // The ratio is worked out afresh from the current boundary each time, so steps forced up by
    // rounding are absorbed by later ones. On the last pass the divisor is 1, which lands on
    // `maximum`.
    double log_ratio = (log_max - log_current) / (bucket_count - i);
    double next = std::round(std::exp(log_current + log_ratio));
    // At the low end the ratio can round back to the same integer. From 1 towards 100 in 50
    // buckets the first step gives about 1.1, so 2 is taken instead. Without this, boundaries
    // would repeat and some buckets could never be hit.
    current = next > current ? static_cast<Sample>(next) : current + 1;
    ranges[i] = current;
  }
  return ranges;
}

// Interpolates between `minimum` at index 1 and `maximum` at index bucket_count - 1. For 1, 3 and
// 4 buckets, index 2 is (1 * 1 + 3 * 1) / 2 = 2, giving 0, 1, 2, 3, INT32_MAX. Needs the adjusted
// arguments: two buckets would divide by zero, and too many would make neighbouring boundaries
// equal.
std::vector<Sample> LinearRanges(Sample minimum,
                                 Sample maximum,
                                 size_t bucket_count) {
  std::vector<Sample> ranges(bucket_count + 1);
  ranges[0] = 0;
  ranges[bucket_count] = kSampleMax;
  for (size_t i = 1; i < bucket_count; ++i) {
    double linear = (static_cast<double>(minimum) * (bucket_count - 1 - i) +
                     static_cast<double>(maximum) * (i - 1)) /
                    (bucket_count - 2);
    // The cast truncates, so adding one half rounds these positive values to the nearest integer.
    ranges[i] = static_cast<Sample>(linear + 0.5);
  }
  return ranges;
}

}  // namespace

// The counter array is sized from `ranges_`, not from the moved-from parameter, which relies on
// `ranges_` being declared before `counts_`. The trailing parentheses start every counter at zero.
Histogram::Histogram(std::string_view name,
                     Kind kind,
                     Sample minimum,
                     Sample maximum,
                     std::vector<Sample> ranges,
                     int32_t flags)
    : HistogramBase(name, kind, flags),
      declared_min_(minimum),
      declared_max_(maximum),
      ranges_(std::move(ranges)),
      counts_(new std::atomic<Count>[ranges_.size() - 1]()) {}

Histogram::~Histogram() = default;

// static
HistogramBase* Histogram::GetOrCreate(std::string_view name,
                                      Kind kind,
                                      Sample minimum,
                                      Sample maximum,
                                      size_t bucket_count,
                                      int32_t flags) {
  // Runs before the lookup so that the check below compares adjusted values with adjusted values.
  // A repeated call with 0, 50 and 2 buckets thus matches the stored 1, 50 and 3.
  AdjustArguments(minimum, maximum, bucket_count);
  HistogramBase* found = StatisticsRecorder::FindHistogram(name);
  if (!found) {
    std::vector<Sample> ranges =
        kind == Kind::kExponential
            ? ExponentialRanges(minimum, maximum, bucket_count)
            : LinearRanges(minimum, maximum, bucket_count);
    // The constructors are not public, so std::make_unique could not call them; the subclasses
    // befriend Histogram for this.
    std::unique_ptr<Histogram> created;
    if (kind == Kind::kBoolean) {
      created.reset(new BooleanHistogram(name, kind, minimum, maximum,
                                         std::move(ranges), flags));
    } else if (kind == Kind::kLinear) {
      created.reset(new LinearHistogram(name, kind, minimum, maximum,
                                        std::move(ranges), flags));
    } else {
      created.reset(new Histogram(name, kind, minimum, maximum,
                                  std::move(ranges), flags));
    }
    // Another thread may register the name after the lookup above, so the pointer used from here
    // on is the one the recorder returns, not the object just built.
    found = StatisticsRecorder::RegisterOrDeleteDuplicate(std::move(created));
  }
  // One name, one shape: samples of two shapes in one histogram would be
  // meaningless.
  const auto* histogram =
      found->kind() == kind ? static_cast<const Histogram*>(found) : nullptr;
  // The kind is compared before the downcast because a sparse histogram is no Histogram. A
  // mismatch leaves a null pointer, which ends the condition before any accessor is called. Flags
  // are not compared, so those of the first call stay.
  DCHECK(histogram && histogram->declared_min() == minimum &&
         histogram->declared_max() == maximum &&
         histogram->bucket_count() == bucket_count)
      << "histogram " << name << " was first made as "
      << KindName(found->kind()) << " with other arguments";
  return found;
}

// static
HistogramBase* Histogram::FactoryGet(std::string_view name,
                                     Sample minimum,
                                     Sample maximum,
                                     size_t bucket_count,
                                     int32_t flags) {
  return GetOrCreate(name, Kind::kExponential, minimum, maximum, bucket_count,
                     flags);
}

namespace {

// Clamps in 64 bits before narrowing, so a long bound cannot wrap to a negative one. A bound under
// one millisecond becomes 0, which AdjustArguments() then raises to 1.
Sample ClampedMilliseconds(TimeDelta delta) {
  return static_cast<Sample>(
      std::clamp<int64_t>(delta.InMilliseconds(), 0, kSampleMax));
}

Sample ClampedMicroseconds(TimeDelta delta) {
  return static_cast<Sample>(
      std::clamp<int64_t>(delta.InMicroseconds(), 0, kSampleMax));
}

}  // namespace

// static
HistogramBase* Histogram::FactoryTimeGet(std::string_view name,
                                         TimeDelta minimum,
                                         TimeDelta maximum,
                                         size_t bucket_count,
                                         int32_t flags) {
  // The unit is not stored in the histogram. Samples must be added in the same unit as the bounds,
  // or they land in the wrong buckets.
  return FactoryGet(name, ClampedMilliseconds(minimum),
                    ClampedMilliseconds(maximum), bucket_count, flags);
}

// static
HistogramBase* Histogram::FactoryMicrosecondsTimeGet(std::string_view name,
                                                     TimeDelta minimum,
                                                     TimeDelta maximum,
                                                     size_t bucket_count,
                                                     int32_t flags) {
  return FactoryGet(name, ClampedMicroseconds(minimum),
                    ClampedMicroseconds(maximum), bucket_count, flags);
}

// Finds the first boundary above `value` and steps back one. With boundaries 0, 1, 2, 3,
// INT32_MAX, the value 2 stops at index 3 and yields bucket 2. Negative values return early
// because the search would stop at index 0 and the subtraction would wrap.
size_t Histogram::BucketIndex(Sample value) const {
  if (value < 0) {
    return 0;
  }
  // The last boundary closes the overflow bucket; it is no bucket itself.
  auto it = std::upper_bound(ranges_.begin(), ranges_.end() - 1, value);
  // Leaving the last boundary out of the search keeps INT32_MAX in the overflow bucket; otherwise
  // the index would be one past the end of `counts_`.
  return static_cast<size_t>(it - ranges_.begin()) - 1;
}

// Relaxed order is enough: each increment is atomic, so none is lost, and no other data is
// published through the counters.
void Histogram::Add(Sample value) {
  counts_[BucketIndex(value)].fetch_add(1, std::memory_order_relaxed);
}

// A negative value yields 0, so the result can be greater than the argument.
HistogramBase::Sample Histogram::BucketMinFor(Sample value) const {
  return ranges_[BucketIndex(value)];
}

std::map<HistogramBase::Sample, HistogramBase::Count>
Histogram::SnapshotSamples() const {
  // Counters are read one by one while other threads may be adding, so the result need not match
  // any single moment.
  std::map<Sample, Count> samples;
  for (size_t i = 0; i + 1 < ranges_.size(); ++i) {
    Count count = counts_[i].load(std::memory_order_relaxed);
    if (count != 0) {
      samples[ranges_[i]] = count;
    }
  }
  return samples;
}

// static
HistogramBase* LinearHistogram::FactoryGet(std::string_view name,
                                           Sample minimum,
                                           Sample maximum,
                                           size_t bucket_count,
                                           int32_t flags) {
  return GetOrCreate(name, Kind::kLinear, minimum, maximum, bucket_count,
                     flags);
}

// static
HistogramBase* LinearHistogram::FactoryTimeGet(std::string_view name,
                                               TimeDelta minimum,
                                               TimeDelta maximum,
                                               size_t bucket_count,
                                               int32_t flags) {
  return FactoryGet(name, ClampedMilliseconds(minimum),
                    ClampedMilliseconds(maximum), bucket_count, flags);
}

// static
HistogramBase* BooleanHistogram::FactoryGet(std::string_view name,
                                            int32_t flags) {
  // These arguments pass adjustment unchanged and give boundaries 0, 1, 2, INT32_MAX. The third
  // bucket is the overflow, which AddBoolean() never reaches.
  return GetOrCreate(name, Kind::kBoolean, 1, 2, 3, flags);
}

SparseHistogram::SparseHistogram(std::string_view name, int32_t flags)
    : HistogramBase(name, Kind::kSparse, flags) {}

SparseHistogram::~SparseHistogram() = default;

// static
HistogramBase* SparseHistogram::FactoryGet(std::string_view name,
                                           int32_t flags) {
  HistogramBase* found = StatisticsRecorder::FindHistogram(name);
  if (!found) {
    found = StatisticsRecorder::RegisterOrDeleteDuplicate(
        std::unique_ptr<HistogramBase>(new SparseHistogram(name, flags)));
  }
  // There are no bounds to compare, so the kind is the whole shape.
  DCHECK(found->kind() == Kind::kSparse)
      << "histogram " << name << " was first made as "
      << KindName(found->kind());
  return found;
}

void SparseHistogram::Add(Sample value) {
  // A new value inserts a map node, which concurrent readers or writers must not see half done.
  // The count of a new value starts from zero.
  AutoLock guard(lock_);
  ++counts_[value];
}

std::map<HistogramBase::Sample, HistogramBase::Count>
SparseHistogram::SnapshotSamples() const {
  // The copy is made while the lock is held, so unlike the bucketed form it shows one consistent
  // moment.
  AutoLock guard(lock_);
  return counts_;
}

}  // namespace base
