// The process's registry of histograms, by name.
// Threading: any thread.

#ifndef BASE_METRICS_STATISTICS_RECORDER_H_
#define BASE_METRICS_STATISTICS_RECORDER_H_

#include <memory>
#include <string_view>
#include <vector>

#include "base/metrics/histogram_base.h"

namespace base {

class StatisticsRecorder {
 public:
  StatisticsRecorder() = delete;

  // Null when no histogram of that name has been recorded.
  static HistogramBase* FindHistogram(std::string_view name);
  // Every registered histogram, in name order.
  static std::vector<HistogramBase*> GetHistograms();

  // Registers `histogram` unless one of its name exists; returns the one that
  // is registered, which lives for the process.
  static HistogramBase* RegisterOrDeleteDuplicate(
      std::unique_ptr<HistogramBase> histogram);
};

}  // namespace base

#endif  // BASE_METRICS_STATISTICS_RECORDER_H_
