// A named histogram of 32-bit samples kept in this process.
//
//   base::UmaHistogramBoolean("Pelva.Palisar.AllowScriptOnce", true);
//
// Histograms are created on first use by the functions of
// histogram_functions.h (or the FactoryGet calls of histogram.h), registered
// with base::StatisticsRecorder and live for the rest of the process.
// Threading: every method may be called on any thread.

#ifndef BASE_METRICS_HISTOGRAM_BASE_H_
#define BASE_METRICS_HISTOGRAM_BASE_H_

#include <stdint.h>

#include <map>
#include <string>
#include <string_view>

#include "base/time/time.h"

namespace base {

class HistogramBase {
 public:
  using Sample = int32_t;
  using Count = int32_t;

  enum Flags : int32_t {
    kNoFlags = 0,
    // Reported by the usage metrics, not only kept locally.
    kUmaTargetedHistogramFlag = 0x1,
  };

  enum class Kind { kExponential, kLinear, kBoolean, kSparse };

  HistogramBase(const HistogramBase&) = delete;
  HistogramBase& operator=(const HistogramBase&) = delete;
  virtual ~HistogramBase();

  const std::string& histogram_name() const { return name_; }
  int32_t flags() const { return flags_; }
  Kind kind() const { return kind_; }

  virtual void Add(Sample value) = 0;
  void AddBoolean(bool value) { Add(value ? 1 : 0); }
  // Records whole milliseconds, truncated and clamped to the sample range.
  void AddTime(TimeDelta time);
  void AddTimeMicrosecondsGranularity(TimeDelta time);

  // The lower bound of the bucket that holds `value`.
  virtual Sample BucketMinFor(Sample value) const = 0;
  // Counts by bucket lower bound; buckets never sampled are absent.
  virtual std::map<Sample, Count> SnapshotSamples() const = 0;

 protected:
  HistogramBase(std::string_view name, Kind kind, int32_t flags);

 private:
  const std::string name_;
  const Kind kind_;
  const int32_t flags_;
};

}  // namespace base

#endif  // BASE_METRICS_HISTOGRAM_BASE_H_
