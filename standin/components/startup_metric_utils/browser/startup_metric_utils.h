// The browser's start-up milestones: when the application started, and the
// time from then to named steps of start-up. Each step is recorded once,
// the first time it runs in the process; nothing is recorded before the
// start is known.
//
//   startup_metric_utils::GetBrowser().RecordApplicationStartTime(ticks);
//   startup_metric_utils::GetBrowser().RecordStartupStep("startup_to_init_ms");
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_STARTUP_METRIC_UTILS_BROWSER_STARTUP_METRIC_UTILS_H_
#define STANDIN_COMPONENTS_STARTUP_METRIC_UTILS_BROWSER_STARTUP_METRIC_UTILS_H_

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/time.h"

namespace startup_metric_utils {

class BrowserStartupMetricRecorder {
 public:
  BrowserStartupMetricRecorder();
  BrowserStartupMetricRecorder(const BrowserStartupMetricRecorder&) = delete;
  BrowserStartupMetricRecorder& operator=(const BrowserStartupMetricRecorder&) =
      delete;
  ~BrowserStartupMetricRecorder();

  // The first non-null time counts.
  void RecordApplicationStartTime(base::TimeTicks ticks);
  // Null until recorded.
  base::TimeTicks application_start_ticks() const {
    return application_start_ticks_;
  }

  // Records the time from the application's start to now under `name`.
  void RecordStartupStep(std::string_view name);
  std::optional<base::TimeDelta> GetStartupStep(std::string_view name) const;

  void ResetForTesting();

 private:
  base::TimeTicks application_start_ticks_;
  std::map<std::string, base::TimeDelta, std::less<>> steps_;
};

// The process's recorder.
BrowserStartupMetricRecorder& GetBrowser();

}  // namespace startup_metric_utils

#endif  // STANDIN_COMPONENTS_STARTUP_METRIC_UTILS_BROWSER_STARTUP_METRIC_UTILS_H_
