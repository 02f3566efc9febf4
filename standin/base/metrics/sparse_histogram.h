// A histogram with one bucket per distinct sample, for sparse values such as
// hashes or error codes. Threading: any thread.

#ifndef BASE_METRICS_SPARSE_HISTOGRAM_H_
#define BASE_METRICS_SPARSE_HISTOGRAM_H_

#include <map>
#include <string_view>

#include "base/metrics/histogram_base.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"

namespace base {

class SparseHistogram : public HistogramBase {
 public:
  // The returned histogram lives for the process.
  static HistogramBase* FactoryGet(std::string_view name, int32_t flags);

  ~SparseHistogram() override;

  void Add(Sample value) override;
  Sample BucketMinFor(Sample value) const override { return value; }
  std::map<Sample, Count> SnapshotSamples() const override;

 private:
  SparseHistogram(std::string_view name, int32_t flags);

  mutable Lock lock_;
  std::map<Sample, Count> counts_ GUARDED_BY(lock_);
};

}  // namespace base

#endif  // BASE_METRICS_SPARSE_HISTOGRAM_H_
