/*
 * Pins down which bucket the tracker reports for the age of the last private window, how often it
 * reports, and which windows move the stored time. The fixture's mock clock moves only when a test
 * advances it, so ages and interval edges are exact to the microsecond. Each test drives a real
 * tracker through its constructor, its timer or the browser list, then reads back the histogram or
 * the stored time.
 */
#include "browser/metrics/pelva_window_tracker.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/test/metrics/histogram_tester.h"
#include "base/test/task_environment.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/testing_pref_service.h"

namespace {

class PelvaWindowTrackerTest : public testing::Test {
 protected:
  // The preference has to be registered before a tracker or a test reads or writes it.
  PelvaWindowTrackerTest() { chrome::RegisterLocalState(local_state_.registry()); }

  // Declared first, so it outlives the other members; a tracker's timer needs it to exist.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  TestingPrefServiceSimple local_state_;
  base::HistogramTester histograms_;
};

TEST_F(PelvaWindowTrackerTest, ReportsTheAgeOfTheLastPrivateWindow) {
  const base::Time now = base::Time::Now();
  struct Case {
    const char* name;
    std::optional<base::TimeDelta> age;
    int expected;
  } const kCases[] = {
      {"never", std::nullopt, 4},
      {"under a day", base::Hours(23), 0},
      {"six days", base::Days(6), 1},
      {"eight days", base::Days(8), 2},
      {"exactly 28 days",
       base::Microseconds(int64_t{2'419'200'000'000}), 3},
      {"just under 28 days",
       base::Microseconds(int64_t{2'419'200'000'000} - 1), 2},
      {"in the future", -base::Days(2), 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A tester counts only samples recorded after its own creation, so a fresh one per case keeps
    // earlier cases out of the count of one.
    base::HistogramTester histograms;
    if (c.age) {
      local_state_.SetTime(kIncognitoUsedTimestamp, now - *c.age);
    } else {
      local_state_.ClearPref(kIncognitoUsedTimestamp);
    }
    // Construction alone makes the report, so the preference must be set before this line. 28 days
    // are 2,419,200 seconds: at exactly that age bucket 3 is expected, one microsecond less still
    // gives 2.
    PelvaWindowTracker tracker(&local_state_);
    histograms.ExpectUniqueSample(kLastTimeIncognitoUsedHistogram, c.expected,
                                  1);
  }
}

TEST_F(PelvaWindowTrackerTest, ReportsAgainEveryTenMinutes) {
  PelvaWindowTracker tracker(&local_state_);
  histograms_.ExpectTotalCount(kLastTimeIncognitoUsedHistogram, 1);
  // One microsecond short of 600 seconds the count stays at the constructor's single report; the
  // next microsecond brings the second.
  task_environment_.FastForwardBy(kWindowTrackerReportInterval -
                                  base::Microseconds(1));
  histograms_.ExpectTotalCount(kLastTimeIncognitoUsedHistogram, 1);
  task_environment_.FastForwardBy(base::Microseconds(1));
  histograms_.ExpectTotalCount(kLastTimeIncognitoUsedHistogram, 2);
  task_environment_.FastForwardBy(kWindowTrackerReportInterval);
  histograms_.ExpectTotalCount(kLastTimeIncognitoUsedHistogram, 3);
}

TEST_F(PelvaWindowTrackerTest, OnlyPrivateWindowsMarkTheTime) {
  PelvaWindowTracker tracker(&local_state_);
  TestingProfile profile;
  Browser regular(&profile);
  BrowserList::AddBrowser(&regular);
  BrowserList::SetLastActive(&regular);
  // Still null after both adding and activating a regular window, so neither event marks the time.
  EXPECT_TRUE(local_state_.GetTime(kIncognitoUsedTimestamp).is_null());

  Browser incognito(profile.GetPrimaryOTRProfile(/*create_if_needed=*/true));
  BrowserList::AddBrowser(&incognito);
  EXPECT_EQ(base::Time::Now(), local_state_.GetTime(kIncognitoUsedTimestamp));
  // Moves the clock so that the time from opening can't pass for the one activation should write.
  task_environment_.FastForwardBy(base::Hours(1));
  BrowserList::SetLastActive(&incognito);
  EXPECT_EQ(base::Time::Now(), local_state_.GetTime(kIncognitoUsedTimestamp));

  // The list must let go of the windows before these stack objects are destroyed.
  BrowserList::RemoveBrowser(&incognito);
  BrowserList::RemoveBrowser(&regular);
}

}  // namespace
