/*
 * Records the startup metrics and keeps track of when a private window was last used. The tracker
 * stamps the current time into local state when an incognito browser is added or becomes active.
 * It reports the age of that stamp as a bucket, once on construction and then from a timer. Local
 * state must therefore exist before the startup function runs and outlive the tracker, which holds
 * on to the pointer.
 */
#include "browser/metrics/pelva_window_tracker.h"

#include "base/metrics/histogram_functions.h"
#include "base/no_destructor.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace {

// The age buckets of the last private-window use, and the "never" value.
enum class IncognitoUse {
  // These numbers are what the histogram stores, so changing one would mix old and new meanings.
  kUnderADay = 0,
  kUnderAWeek = 1,
  kUnder28Days = 2,
  kLonger = 3,
  kNever = 4,
  kMaxValue = kNever,
};
constexpr int kImporterSourceMax = 8;

// Upper limits are exclusive: an age of exactly 7 days falls into kUnder28Days, and exactly 28
// days into kLonger.
IncognitoUse BucketOfAge(base::TimeDelta age) {
  if (age < base::Days(1)) {
    return IncognitoUse::kUnderADay;
  }
  if (age < base::Days(7)) {
    return IncognitoUse::kUnderAWeek;
  }
  if (age < base::Days(28)) {
    return IncognitoUse::kUnder28Days;
  }
  return IncognitoUse::kLonger;
}

}  // namespace

void RecordPelvaCoreStartupMetrics() {
  PrefService* local_state = g_browser_process->local_state();
  if (first_run::IsChromeFirstRun()) {
    // The browser imports nothing at a first run by itself.
    base::UmaHistogramExactLinear(kImporterSourceHistogram, 0,
                                  kImporterSourceMax);
  }
  base::UmaHistogramBoolean(
      kCrashReportsEnabledHistogram,
      local_state->GetBoolean(prefs::kMetricsReportingEnabled));
  // Lives for the rest of the process.
  static base::NoDestructor<PelvaWindowTracker> tracker(local_state);
}

PelvaWindowTracker::PelvaWindowTracker(PrefService* local_state)
    : local_state_(local_state) {
  BrowserList::AddObserver(this);
  timer_.Start(FROM_HERE, kWindowTrackerReportInterval, this,
               &PelvaWindowTracker::ReportLastIncognitoUse);
  // Reports at once, because the timer first fires after a full interval and a shorter run would
  // report nothing.
  ReportLastIncognitoUse();
}

PelvaWindowTracker::~PelvaWindowTracker() {
  timer_.Stop();
  BrowserList::RemoveObserver(this);
}

void PelvaWindowTracker::OnBrowserAdded(Browser* browser) {
  UpdateIncognitoUsedTime(browser);
}

void PelvaWindowTracker::OnBrowserSetLastActive(Browser* browser) {
  UpdateIncognitoUsedTime(browser);
}

void PelvaWindowTracker::UpdateIncognitoUsedTime(Browser* browser) {
  if (browser->profile()->IsIncognitoProfile()) {
    local_state_->SetTime(kIncognitoUsedTimestamp, base::Time::Now());
  }
}

void PelvaWindowTracker::ReportLastIncognitoUse() {
  const base::Time used = local_state_->GetTime(kIncognitoUsedTimestamp);
  // Without this check a null time would look like a very old use and be counted as kLonger.
  if (used.is_null()) {
    base::UmaHistogramEnumeration(kLastTimeIncognitoUsedHistogram,
                                  IncognitoUse::kNever);
    return;
  }
  // A time in the future gives a negative age: the first bucket.
  base::UmaHistogramEnumeration(kLastTimeIncognitoUsedHistogram,
                                BucketOfAge(base::Time::Now() - used));
}
