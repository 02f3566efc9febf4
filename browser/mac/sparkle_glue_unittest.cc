/*
 * Exercises the update glue against a throwaway application bundle and a recorded updater: whether
 * there is a glue at all, how it sets up the updater, and which statuses the delegate calls post.
 * Each test makes its bundle before it asks for the shared glue, because the decision is taken
 * from that bundle and then kept. Results are read from the notifications the fixture collects,
 * the recorded framework calls and the captured log. The installed version is read on the thread
 * pool, so tests that depend on it run the task environment until idle before they look at the
 * statuses.
 */
#include "browser/mac/sparkle_glue.h"

#include <errno.h>

#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/test/scoped_log_capture.h"
#include "browser/mac/test/sparkle_test_base.h"

namespace {

using SparkleGlueTest = SparkleTestBase;

// Succeeds with the read-only flag and nothing else set, so that flag alone must be what turns the
// glue down.
int ReadOnlyStatfs(const char*, struct statfs* buf) {
  *buf = {};
  buf->f_flags = mac::kMountReadOnly;
  return 0;
}

// Fails as the system call does, with -1 and errno. The errno matters: the test looks for the text
// of EIO in the log.
int FailingStatfs(const char*, struct statfs*) {
  errno = EIO;
  return -1;
}

TEST_F(SparkleGlueTest, SwitchesGiveNoGlueAndNoRegistration) {
  for (const char* name : {switches::kDisablePelvaUpdate, "test-type"}) {
    // Without a fresh decision the second switch could be answered from the first round's refusal
    // and would prove nothing.
    SparkleGlue::ResetForTesting();
    mac::ClearRecordedCalls();
    ASSERT_TRUE(MakeBundle());
    AddSwitch(name);
    EXPECT_FALSE(SparkleGlue::SharedSparkleGlue()) << name;
    EXPECT_EQ(Calls("NSBundle.Load"), 0u) << name;
    EXPECT_EQ(Calls("SUUpdater.SharedUpdater"), 0u) << name;
    // Removed before the next round, so that each switch is shown to be enough by itself.
    base::CommandLine::ForCurrentProcess()->RemoveSwitch(name);
  }
  EXPECT_TRUE(notifications_.empty());
}

TEST_F(SparkleGlueTest, OutsideAnApplicationBundleTheCheckRepeats) {
  // The name lacks the ".app" ending, so this does not count as an application bundle although its
  // Info.plist and framework are complete.
  ASSERT_TRUE(MakeBundle(RunningInfo(), true, "Tessal"));
  EXPECT_FALSE(SparkleGlue::SharedSparkleGlue());
  EXPECT_FALSE(SparkleGlue::SharedSparkleGlue());
  EXPECT_EQ(Calls("NSBundle.Load"), 0u);

  // There is no reset here on purpose: a refusal outside a bundle is not kept, so the next call
  // must notice the new bundle.
  ASSERT_TRUE(MakeBundle());
  SparkleGlue* glue = SparkleGlue::SharedSparkleGlue();
  ASSERT_TRUE(glue);
  EXPECT_EQ(SparkleGlue::SharedSparkleGlue(), glue);
  // One load for two successful calls: the second returns the glue that was kept.
  EXPECT_EQ(Calls("NSBundle.Load"), 1u);
}

TEST_F(SparkleGlueTest, MissingFrameworkIsDecidedOnceAndLogged) {
  // This bundle has a version, so the refusal is final, unlike the one outside an application
  // bundle.
  ASSERT_TRUE(MakeBundle(RunningInfo(), /*with_framework=*/false));
  base::test::ScopedLogCapture log;
  EXPECT_FALSE(SparkleGlue::SharedSparkleGlue());
  EXPECT_TRUE(log.Contains("pelva update: Failed to load sparkle framework"));
  // The decision stands: the framework is not looked for again.
  ASSERT_TRUE(app_.AddSparkleFramework());
  EXPECT_FALSE(SparkleGlue::SharedSparkleGlue());
  EXPECT_EQ(Calls("SUUpdater.SharedUpdater"), 0u);
}

TEST_F(SparkleGlueTest, BadInfoPlistGivesNoGlue) {
  struct Case {
    const char* name;
    std::string plist;  // Empty: no Info.plist at all.
  };
  // The last case parses well and still gives no glue: a short version does not stand in for
  // CFBundleVersion.
  const Case kCases[] = {
      {"missing", ""},
      {"malformed", "<?xml version=\"1.0\"?><plist><dict><key>"},
      {"no CFBundleVersion",
       "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
       "<key>CFBundleShortVersionString</key><string>1</string></dict>"
       "</plist>"},
  };
  for (const Case& c : kCases) {
    SparkleGlue::ResetForTesting();
    ASSERT_TRUE(
        MakeBundle(base::Value::Dict(), true, std::string(c.name) + ".app"));
    // Creating the bundle also writes an Info.plist. It is deleted so that the "missing" case
    // really has none and the others hold just their own text.
    ASSERT_TRUE(base::DeleteFile(app_.info_plist_path()));
    if (!c.plist.empty()) {
      ASSERT_TRUE(base::WriteFile(app_.info_plist_path(), c.plist));
    }
    base::test::ScopedLogCapture log;
    EXPECT_FALSE(SparkleGlue::SharedSparkleGlue()) << c.name;
    EXPECT_TRUE(
        log.Contains("pelva update: no Info.plist with a "
                     "CFBundleVersion"))
        << c.name;
    EXPECT_EQ(Calls("NSBundle.Load"), 0u) << c.name;
  }
}

TEST_F(SparkleGlueTest, ReadOnlyVolumeGivesNoGlue) {
  ASSERT_TRUE(MakeBundle());
  // Has to be in place before the glue is asked for, since the volume is examined during that
  // decision. The fixture's teardown takes it out again.
  mac::SetStatfsForTesting(&ReadOnlyStatfs);
  base::test::ScopedLogCapture log;
  EXPECT_FALSE(SparkleGlue::SharedSparkleGlue());
  EXPECT_TRUE(log.Contains("pelva update: Failed to load sparkle framework"));
  // The framework is in the bundle, yet no load is recorded: the volume is checked first. The log
  // line is the same as for a framework that is absent.
  EXPECT_EQ(Calls("NSBundle.Load"), 0u);
}

// A volume that cannot be examined does not block updates: the failure is logged as an error with
// the errno text, and the glue is made all the same.
TEST_F(SparkleGlueTest, FailingStatfsIsLoggedAndCountsAsWritable) {
  ASSERT_TRUE(MakeBundle());
  mac::SetStatfsForTesting(&FailingStatfs);
  base::test::ScopedLogCapture log;
  EXPECT_TRUE(SparkleGlue::SharedSparkleGlue());
  EXPECT_TRUE(log.Contains("statfs", logging::LOGGING_ERROR));
  EXPECT_TRUE(log.Contains(strerror(EIO), logging::LOGGING_ERROR));
}

TEST_F(SparkleGlueTest, FeedFollowsTheBundleChannel) {
  struct Case {
    std::optional<base::Value> channel;  // KSChannelID; none when absent.
    const char* path;
  };
  // An absent channel means stable, but one that is present and not recognised means unknown. So
  // the empty string and the number 3 both lead to the unknown path, not to the stable one.
  Case cases[] = {
      {std::nullopt, "/stable/appcast.xml"},
      {base::Value("beta"), "/beta/appcast.xml"},
      {base::Value("dev"), "/dev/appcast.xml"},
      {base::Value("nightly"), "/nightly/appcast.xml"},
      {base::Value("canary"), "/unknown/appcast.xml"},
      {base::Value(""), "/unknown/appcast.xml"},
      {base::Value(3), "/unknown/appcast.xml"},
  };
  int index = 0;
  for (Case& c : cases) {
    SparkleGlue::ResetForTesting();
    // The channel name is reset together with the glue, as a name remembered from an earlier
    // bundle would lead to that bundle's feed.
    chrome::ResetChannelNameForTesting();
    base::Value::Dict info = RunningInfo();
    if (c.channel) {
      info.Set("KSChannelID", c.channel->Clone());
    }
    ASSERT_TRUE(
        MakeBundle(info, true, "Tessal" + std::to_string(index++) + ".app"));
    SparkleGlue* glue = SparkleGlue::SharedSparkleGlue();
    ASSERT_TRUE(glue);
    EXPECT_EQ(glue->FeedURLStringForUpdater(SUUpdater::SharedUpdater()),
              std::string("https://") + TESSAL_UPDATE_HOST + c.path)
        << c.path;
  }
}

TEST_F(SparkleGlueTest, FeedSwitchIsUsedVerbatim) {
  ASSERT_TRUE(MakeBundle(RunningInfo().Set("KSChannelID", "beta")));
  // The port, query and escape would expose any parsing, normalising or appended path. The
  // bundle's beta channel must leave no trace in the result either.
  const std::string feed = "http://127.0.0.1:8080/feed?x=1&y=%20";
  AddSwitch(switches::kUpdateFeedURL, feed);
  SparkleGlue* glue = SparkleGlue::SharedSparkleGlue();
  ASSERT_TRUE(glue);
  EXPECT_EQ(glue->FeedURLStringForUpdater(SUUpdater::SharedUpdater()), feed);
}

TEST_F(SparkleGlueTest, RegistersOnceWithTheSettings) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  EXPECT_EQ(glue->RecentStatus(), kAutoupdateNone);
  EXPECT_FALSE(glue->RecentNotification());
  glue->RegisterWithSparkle();
  // The second call must add nothing: the statuses stay 1, 2 and do not become 1, 2, 1, 2, and the
  // settings below appear once.
  glue->RegisterWithSparkle();

  EXPECT_EQ(Statuses(), (std::vector<int>{1, 2}));
  EXPECT_EQ(senders_, (std::vector<const void*>{glue, glue}));
  SUUpdater* updater = SUUpdater::SharedUpdater();
  EXPECT_EQ(updater->Delegate(), glue);
  std::vector<std::string> calls;
  // Keeps the setters and, through the second prefix, the getter for automatic downloads. Other
  // recorded calls, such as fetching the shared updater, would only disturb the comparison.
  for (const std::string& call : mac::RecordedCalls()) {
    if (call.starts_with("SUUpdater.Set") ||
        call.starts_with("SUUpdater.Automatically")) {
      calls.push_back(call);
    }
  }
  // The order is part of the contract: the delegate is set first, and automatic checks are turned
  // on only after the automatic download setting has been read back.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "SUUpdater.SetDelegate(delegate)",
                       "SUUpdater.SetUpdateCheckInterval(10800)",
                       "SUUpdater.SetAutomaticallyDownloadsUpdates(true)",
                       "SUUpdater.AutomaticallyDownloadsUpdates()",
                       "SUUpdater.SetAutomaticallyChecksForUpdates(true)",
                   }));
  EXPECT_EQ(glue->RecentStatus(), kAutoupdateRegistered);
}

// The glue goes by the value it reads back, not by the one it set. A refusal leaves automatic
// checks off, but registration still ends with status 2.
TEST_F(SparkleGlueTest, RefusedAutomaticDownloadsLeaveChecksOff) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  SUUpdater::SharedUpdater()->SetRefusesAutomaticDownloadsForTesting(true);
  glue->RegisterWithSparkle();
  EXPECT_EQ(Calls("SUUpdater.SetAutomaticallyChecksForUpdates"), 0u);
  EXPECT_EQ(Statuses(), (std::vector<int>{1, 2}));
}

TEST_F(SparkleGlueTest, CheckWaitsForAPendingOperation) {
  struct Case {
    AutoupdateStatus last;
    bool checks;
  };
  // Statuses 1, 3 and 6 hold a check back; the rest let it through, failures included, so a user
  // can try again after an error.
  const Case kCases[] = {
      {kAutoupdateRegistering, false},  {kAutoupdateChecking, false},
      {kAutoupdateInstalling, false},   {kAutoupdateRegistered, true},
      {kAutoupdateCurrent, true},       {kAutoupdateAvailable, true},
      {kAutoupdateInstalled, true},     {kAutoupdateCheckFailed, true},
      {kAutoupdateInstallFailed, true},
  };
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  for (const Case& c : kCases) {
    // Posting a status is enough to bring about each state, because pending is judged by the last
    // status alone. The notification this causes is cleared before the check is counted.
    glue->UpdateStatus(c.last, std::string(), std::string());
    EXPECT_EQ(glue->AsyncOperationPending(), !c.checks) << c.last;
    notifications_.clear();
    mac::ClearRecordedCalls();
    glue->CheckForUpdates();
    EXPECT_EQ(Statuses(), c.checks ? std::vector<int>{3} : std::vector<int>{})
        << c.last;
    EXPECT_EQ(Calls("SUUpdater.CheckForUpdatesInBackgroundWithoutUi"),
              c.checks ? 1u : 0u)
        << c.last;
  }
  notifications_.clear();
  mac::ClearRecordedCalls();
  // The last round ended with a check that posted status 3, so an operation counts as pending
  // here. The background check runs regardless and posts nothing.
  glue->CheckForUpdatesInBackground();
  EXPECT_TRUE(notifications_.empty());
  EXPECT_EQ(Calls("SUUpdater.CheckForUpdatesInBackgroundWithoutUi"), 1u);
}

TEST_F(SparkleGlueTest, AbortsByErrorCode) {
  struct Case {
    int code;
    std::vector<int> statuses;
  };
  // The pair 1999 and 2000 marks the border between check failures (11) and install failures (12).
  // Code 1001 lies in the check range but posts nothing.
  const Case kCases[] = {
      {1001, {}}, {1, {11}}, {1999, {11}}, {2000, {12}}, {4005, {12}},
  };
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  for (const Case& c : kCases) {
    notifications_.clear();
    base::test::ScopedLogCapture log;
    glue->UpdaterDidAbortWithError(
        SUUpdater::SharedUpdater(),
        NSError{"SUSparkleErrorDomain", c.code, "It went wrong."});
    // Expected for 1001 as well: an abort that is not reported is still logged.
    EXPECT_TRUE(
        log.Contains("pelva update: did abort with error: It went "
                     "wrong."))
        << c.code;
    EXPECT_EQ(Statuses(), c.statuses) << c.code;
    // For 1001 there is no notification, and reading the first element would run past the end of
    // an empty vector.
    if (!c.statuses.empty()) {
      EXPECT_EQ(*notifications_[0].FindString(kAutoupdateStatusErrorMessages),
                "It went wrong.")
          << c.code;
    }
  }
}

TEST_F(SparkleGlueTest, DownloadFailuresPostInstallFailed) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  SUUpdater* updater = SUUpdater::SharedUpdater();
  base::test::ScopedLogCapture log;
  glue->UpdaterFailedToDownloadUpdate(
      updater, SUAppcastItem("Sat, 19 Dec 2026", "157.1.0.1"),
      NSError{"SUSparkleErrorDomain", 2001, "disk full"});
  glue->UserDidCancelDownload(updater);

  ASSERT_EQ(Statuses(), (std::vector<int>{12, 12}));
  // Whole dictionaries are compared, which also proves that the item's version is not sent along.
  // The cancellation has no error text, so its status stands alone.
  EXPECT_EQ(
      notifications_[0],
      base::Value::Dict().Set("status", 12).Set("errormessages", "disk full"));
  EXPECT_EQ(notifications_[1], base::Value::Dict().Set("status", 12));
  EXPECT_TRUE(log.Contains(
      "pelva update: failed to download update with AppcastItem(Date: Sat, "
      "19 Dec 2026, Version: 157.1.0.1) with error - Error "
      "Domain=SUSparkleErrorDomain Code=2001 \"disk full\""));
  EXPECT_TRUE(log.Contains("pelva update: user did cancel download"));
}

TEST_F(SparkleGlueTest, DiskVersionDecidesBetweenCurrentAndInstalled) {
  struct Case {
    const char* name;
    std::optional<base::Value> disk_version;  // None: key absent.
    int status;
    std::string version;
  };
  const std::string running = version_info::GetVersionNumber();
  // Only a text that differs from the running version counts as an installed update. An absent key
  // or a number falls back to the running version and status 4.
  Case cases[] = {
      {"equal", base::Value(running), 4, running},
      {"newer", base::Value("157.0.0.1"), 7, "157.0.0.1"},
      {"absent", std::nullopt, 4, running},
      {"not text", base::Value(157), 4, running},
  };
  int index = 0;
  for (Case& c : cases) {
    SparkleGlue::ResetForTesting();
    ASSERT_TRUE(MakeBundle(RunningInfo(), true,
                           "Disk" + std::to_string(index++) + ".app"));
    SparkleGlue* glue = SparkleGlue::SharedSparkleGlue();
    ASSERT_TRUE(glue);
    // The bundle on disk changes under the running program.
    base::Value::Dict disk = base::Value::Dict().Set("CFBundleVersion", "x");
    // The short version is the one compared. CFBundleVersion is "x" in all cases, so a comparison
    // by that key would make the "equal" case fail.
    if (c.disk_version) {
      disk.Set("CFBundleShortVersionString", c.disk_version->Clone());
    }
    ASSERT_TRUE(mac::test::WritePropertyList(app_.info_plist_path(), disk));
    notifications_.clear();
    base::test::ScopedLogCapture log;
    glue->UpdaterDidNotFindUpdate(SUUpdater::SharedUpdater());
    EXPECT_TRUE(log.Contains("pelva update: did not find update"));
    EXPECT_TRUE(notifications_.empty()) << c.name << ": answered at once";
    // Runs the read on the pool and then its reply on the main sequence; the status is posted only
    // by that reply.
    task_environment_.RunUntilIdle();
    ASSERT_EQ(Statuses(), (std::vector<int>{c.status})) << c.name;
    EXPECT_EQ(*notifications_[0].FindString(kAutoupdateStatusVersion),
              c.version)
        << c.name;
  }
}

TEST_F(SparkleGlueTest, UnreadableDiskBundleCountsAsCurrent) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  // Written after the glue exists, since the same content beforehand would have given no glue at
  // all. The failed read then counts as the running version, so no relaunch is announced.
  ASSERT_TRUE(base::WriteFile(app_.info_plist_path(), "not a plist"));
  glue->DetermineUpdateStatusAsync();
  task_environment_.RunUntilIdle();
  ASSERT_EQ(Statuses(), (std::vector<int>{4}));
  EXPECT_EQ(*notifications_[0].FindString("version"),
            version_info::GetVersionNumber());
}

TEST_F(SparkleGlueTest, InstallOnQuitReportsTheNewVersion) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  SUUpdater* updater = SUUpdater::SharedUpdater();
  const SUAppcastItem item("Sat, 19 Dec 2026", "157.1.0.1");
  glue->UpdaterDidFindValidUpdate(updater, item);
  glue->UpdaterWillInstallUpdateOnQuit(updater, item, nullptr);
  task_environment_.RunUntilIdle();
  // The bundle on disk still holds the running version.
  ASSERT_EQ(Statuses(), (std::vector<int>{5, 7}));
  EXPECT_EQ(*notifications_[1].FindString("version"), "157.1.0.1");
  // Asked again later, the answer stays.
  glue->DetermineUpdateStatusAsync();
  // The version from the install-on-quit call has to outlast the first answer. If it were dropped,
  // the disk would decide and the last status would be 4.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(Statuses(), (std::vector<int>{5, 7, 7}));
}

TEST_F(SparkleGlueTest, WholeRunOnTheFake) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  SUUpdater* updater = SUUpdater::SharedUpdater();
  const SUAppcastItem item("Sat, 19 Dec 2026", "157.1.0.1");
  base::test::ScopedLogCapture log;

  glue->RegisterWithSparkle();
  glue->CheckForUpdates();
  // From here on the calls go through the updater's own delegate, which is set by the registration
  // above, so this also covers the wiring.
  updater->Delegate()->UpdaterDidFinishLoadingAppcast(updater, SUAppcast());
  updater->Delegate()->UpdaterDidFindValidUpdate(updater, item);
  updater->Delegate()->UpdaterWillDownloadUpdate(updater, item, nullptr);
  updater->Delegate()->UpdaterWillInstallUpdateOnQuit(updater, item, nullptr);
  task_environment_.RunUntilIdle();

  // Status 3 comes twice, once from the user-asked check and once from the loaded appcast. The
  // version travels with 5 and 7 but not with 6.
  const base::Value::Dict expected[] = {
      base::Value::Dict().Set("status", 1),
      base::Value::Dict().Set("status", 2),
      base::Value::Dict().Set("status", 3),
      base::Value::Dict().Set("status", 3),
      base::Value::Dict().Set("status", 5).Set("version", "157.1.0.1"),
      base::Value::Dict().Set("status", 6),
      base::Value::Dict().Set("status", 7).Set("version", "157.1.0.1"),
  };
  ASSERT_EQ(notifications_.size(), std::size(expected));
  for (size_t i = 0; i < notifications_.size(); ++i) {
    EXPECT_EQ(notifications_[i], expected[i]) << "notification " << i;
  }
  EXPECT_EQ(glue->RecentNotification()->UserInfo(), expected[6]);
  EXPECT_EQ(glue->RecentStatus(), kAutoupdateInstalled);
  for (const char* line : {
           "pelva update: did finish loading appcast",
           "pelva update: did find valid update with AppcastItem(Date: Sat, "
           "19 Dec 2026, Version: 157.1.0.1)",
           "pelva update: willDownloadUpdate with AppcastItem(",
           "pelva update: will install update on quit with AppcastItem(",
       }) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }

  // Needs no run of the task environment: this status is posted within the call.
  glue->UpdaterWillInstallUpdate(updater, item);
  EXPECT_EQ(Statuses().back(), 6);
  EXPECT_TRUE(log.Contains("pelva update: will install update with "));

  // The last status is 6, which would hold back a user-asked check but does not hold back the
  // relaunch.
  glue->Relaunch();
  EXPECT_EQ(Calls("SUUpdateDriver.InstallWithToolAndRelaunch"), 1u);
  EXPECT_EQ(mac::RecordedCalls().back(),
            "SUUpdateDriver.InstallWithToolAndRelaunch(true, false)");
}

}  // namespace
