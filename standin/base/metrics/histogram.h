// Bucketed histograms: exponential (Histogram), linear (LinearHistogram) and
// two-valued (BooleanHistogram). A histogram of `bucket_count` buckets over
// [minimum, maximum] has an underflow bucket [0, minimum) and an overflow
// bucket [maximum, ...); negative samples go to the underflow bucket.
//
//   base::LinearHistogram::FactoryGet("Pelva.Sync.Status.2", 1, 3, 4,
//       base::HistogramBase::kUmaTargetedHistogramFlag)->Add(devices);
//
// Arguments out of range are adjusted as the platform does: minimum at least
// 1, maximum below INT32_MAX and above minimum, 3 <= bucket_count <=
// maximum - minimum + 2, and at most 10002 buckets. A later FactoryGet of the
// same name with other arguments is a contract breach (DCHECK). Returned
// pointers live for the process. Threading: any thread.

#ifndef BASE_METRICS_HISTOGRAM_H_
#define BASE_METRICS_HISTOGRAM_H_

#include <stddef.h>

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "base/metrics/histogram_base.h"
#include "base/time/time.h"

namespace base {

class Histogram : public HistogramBase {
 public:
  // Exponentially spaced buckets.
  static HistogramBase* FactoryGet(std::string_view name,
                                   Sample minimum,
                                   Sample maximum,
                                   size_t bucket_count,
                                   int32_t flags);
  // As above with bounds in milliseconds; samples are added with AddTime().
  static HistogramBase* FactoryTimeGet(std::string_view name,
                                       TimeDelta minimum,
                                       TimeDelta maximum,
                                       size_t bucket_count,
                                       int32_t flags);
  // As above with bounds in microseconds, for AddTimeMicrosecondsGranularity().
  static HistogramBase* FactoryMicrosecondsTimeGet(std::string_view name,
                                                   TimeDelta minimum,
                                                   TimeDelta maximum,
                                                   size_t bucket_count,
                                                   int32_t flags);

  ~Histogram() override;

  void Add(Sample value) override;
  Sample BucketMinFor(Sample value) const override;
  std::map<Sample, Count> SnapshotSamples() const override;

  Sample declared_min() const { return declared_min_; }
  Sample declared_max() const { return declared_max_; }
  size_t bucket_count() const { return ranges_.size() - 1; }
  // bucket_count() + 1 boundaries: bucket i is [ranges()[i], ranges()[i+1]).
  const std::vector<Sample>& ranges() const { return ranges_; }

 protected:
  Histogram(std::string_view name,
            Kind kind,
            Sample minimum,
            Sample maximum,
            std::vector<Sample> ranges,
            int32_t flags);

  // Gets or creates `name` with the given shape; see the file comment.
  static HistogramBase* GetOrCreate(std::string_view name,
                                    Kind kind,
                                    Sample minimum,
                                    Sample maximum,
                                    size_t bucket_count,
                                    int32_t flags);

 private:
  size_t BucketIndex(Sample value) const;

  const Sample declared_min_;
  const Sample declared_max_;
  const std::vector<Sample> ranges_;
  std::unique_ptr<std::atomic<Count>[]> counts_;
};

class LinearHistogram : public Histogram {
 public:
  // Evenly spaced buckets.
  static HistogramBase* FactoryGet(std::string_view name,
                                   Sample minimum,
                                   Sample maximum,
                                   size_t bucket_count,
                                   int32_t flags);
  static HistogramBase* FactoryTimeGet(std::string_view name,
                                       TimeDelta minimum,
                                       TimeDelta maximum,
                                       size_t bucket_count,
                                       int32_t flags);

 private:
  friend class Histogram;
  using Histogram::Histogram;
};

class BooleanHistogram : public Histogram {
 public:
  // Buckets 0 (false) and 1 (true).
  static HistogramBase* FactoryGet(std::string_view name, int32_t flags);

 private:
  friend class Histogram;
  using Histogram::Histogram;
};

}  // namespace base

#endif  // BASE_METRICS_HISTOGRAM_H_
