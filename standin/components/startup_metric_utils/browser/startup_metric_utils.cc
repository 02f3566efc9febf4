/*
 * Measures steps of start-up against one start time and keeps them by name in a map. The start
 * time has to be recorded first: a step reported earlier is dropped, not held for later.
 */
#include "components/startup_metric_utils/browser/startup_metric_utils.h"

#include "base/no_destructor.h"

namespace startup_metric_utils {

BrowserStartupMetricRecorder::BrowserStartupMetricRecorder() = default;
BrowserStartupMetricRecorder::~BrowserStartupMetricRecorder() = default;

void BrowserStartupMetricRecorder::RecordApplicationStartTime(
    base::TimeTicks ticks) {
  if (application_start_ticks_.is_null()) {
    application_start_ticks_ = ticks;
  }
}

void BrowserStartupMetricRecorder::RecordStartupStep(std::string_view name) {
  // A repeated name keeps its first time: a step reported at 120 ms and again at 900 ms stays at
  // 120 ms.
  if (application_start_ticks_.is_null() || steps_.contains(name)) {
    return;
  }
  steps_.emplace(std::string(name),
                 base::TimeTicks::Now() - application_start_ticks_);
}

std::optional<base::TimeDelta> BrowserStartupMetricRecorder::GetStartupStep(
    std::string_view name) const {
  const auto it = steps_.find(name);
  if (it == steps_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void BrowserStartupMetricRecorder::ResetForTesting() {
  application_start_ticks_ = base::TimeTicks();
  steps_.clear();
}

BrowserStartupMetricRecorder& GetBrowser() {
  // Built on first use and never destroyed, so it stays usable during process exit.
  static base::NoDestructor<BrowserStartupMetricRecorder> recorder;
  return *recorder;
}

}  // namespace startup_metric_utils
