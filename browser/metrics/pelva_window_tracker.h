// Start-up usage metrics of the core: whether crash reports are enabled, the
// import source of a first run (always none), and how long ago a private
// window was last used.
//
//   RecordPelvaCoreStartupMetrics();  // once, before the main loop runs
//
// PelvaWindowTracker keeps "core_u7k_metrics.incognito_used_timestamp" at
// the last time a private window opened or became active, and reports its
// age at start and every ten minutes.
//
// Threading: the UI thread.

#ifndef BROWSER_METRICS_PELVA_WINDOW_TRACKER_H_
#define BROWSER_METRICS_PELVA_WINDOW_TRACKER_H_

#include "base/time/time.h"
#include "base/timer/timer.h"
#include "chrome/browser/ui/browser_list_observer.h"

class PrefService;

inline constexpr char kCrashReportsEnabledHistogram[] =
    "Pelva.Core.CrashReportsEnabled";
inline constexpr char kImporterSourceHistogram[] =
    "Pelva.Importer.ImporterSource.2";
inline constexpr char kLastTimeIncognitoUsedHistogram[] =
    "Pelva.Core.LastTimeIncognitoUsed";
inline constexpr base::TimeDelta kWindowTrackerReportInterval =
    base::Seconds(600);

void RecordPelvaCoreStartupMetrics();

class PelvaWindowTracker : public BrowserListObserver {
 public:
  // `local_state` outlives the tracker.
  explicit PelvaWindowTracker(PrefService* local_state);
  PelvaWindowTracker(const PelvaWindowTracker&) = delete;
  PelvaWindowTracker& operator=(const PelvaWindowTracker&) = delete;
  ~PelvaWindowTracker() override;

  // BrowserListObserver:
  void OnBrowserAdded(Browser* browser) override;
  void OnBrowserSetLastActive(Browser* browser) override;

 private:
  void UpdateIncognitoUsedTime(Browser* browser);
  void ReportLastIncognitoUse();

  PrefService* const local_state_;
  base::RepeatingTimer timer_;
};

#endif  // BROWSER_METRICS_PELVA_WINDOW_TRACKER_H_
