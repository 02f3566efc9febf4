/*
 * Drives a test glue through its statuses and checks what the About page would receive. OpenPage()
 * creates the updater and requests a check; glue->UpdateStatus() then posts a notification, which
 * the updater turns into a call to OnStatus(), and that appends a PageState to page_. Calls to the
 * update framework are recorded, so tests can also count the checks that were started. Since page_
 * and the recorded calls accumulate, tests clear them before the step they measure.
 */
#include "browser/ui/webui/help/version_updater_mac.h"

#include <memory>
#include <string>
#include <vector>

#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_log_capture.h"
#include "browser/mac/sparkle_relaunch.h"
#include "browser/mac/test/sparkle_test_base.h"
#include "browser/ui/webui/settings/pelva_relaunch_handler.h"
#include "chrome/browser/ui/webui/settings/about_handler.h"
#include "chrome/grit/generated_resources.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

// What the page was sent: the state's name and the message.
struct PageState {
  std::string name;
  std::u16string message;
  // Lets whole vectors of states be compared, so an extra or missing update fails a test as a
  // wrong one does.
  bool operator==(const PageState&) const = default;
};

// Used by the test framework to print readable states when a comparison fails.
std::ostream& operator<<(std::ostream& os, const PageState& state) {
  return os << state.name << " \"" << base::UTF16ToUTF8(state.message) << "\"";
}

class VersionUpdaterMacTest : public SparkleTestBase {
 protected:
  void SetUp() override {
    SparkleTestBase::SetUp();
    ASSERT_TRUE(strings_dir_.CreateUniqueTempDir());
    const base::FilePath pak = strings_dir_.GetPath().Append("strings.pak");
    // A small pack with just the two strings the updater looks up. "$1" is replaced by the status
    // number, so the expected messages do not depend on the product's wording.
    ASSERT_TRUE(ui::DataPack::WritePack(
        pak, {{IDS_UPGRADE_ERROR, "Update failed (error: $1)"},
              {IDS_UPGRADE_ERROR_DETAILS, "Error details:"}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pak, ui::kScaleFactorNone);
  }

  void TearDown() override {
    // The updater's observer unregisters before the base class takes its own setup down.
    updater_.reset();
    ui::ResourceBundle::CleanupSharedInstance();
    SparkleTestBase::TearDown();
  }

  // Opens the About page: the platform's factory makes the updater, and the
  // page asks for a check.
  void OpenPage() {
    updater_ = VersionUpdater::Create(nullptr);
    ASSERT_TRUE(updater_);
    updater_->CheckForUpdate(
        base::BindRepeating(&VersionUpdaterMacTest::OnStatus,
                            base::Unretained(this)),
        base::BindOnce([] { ADD_FAILURE() << "promotion offered"; }));
  }

  void OnStatus(VersionUpdater::Status status,
                int progress,
                bool rollback,
                bool powerwash,
                const std::string& version,
                int64_t update_size,
                const std::u16string& message) {
    // On macOS the updater reports no progress, rollback, powerwash, version or size. These stay
    // at zero, false or empty, and just the state and the message vary.
    EXPECT_EQ(progress, 0);
    EXPECT_FALSE(rollback);
    EXPECT_FALSE(powerwash);
    EXPECT_EQ(version, "");
    EXPECT_EQ(update_size, 0);
    page_.push_back(
        {std::string(settings::AboutHandler::UpdateStatusToString(status)),
         message});
  }

  base::ScopedTempDir strings_dir_;
  std::unique_ptr<VersionUpdater> updater_;
  std::vector<PageState> page_;
};

TEST_F(VersionUpdaterMacTest, StatusesBecomePageStates) {
  struct Case {
    AutoupdateStatus status;
    const char* errors;
    std::vector<PageState> page;
    // How many background checks the status itself must start; of the cases, only
    // kAutoupdateRegistered starts one.
    size_t new_checks;
  };
  const Case kCases[] = {
      {kAutoupdateRegistering, "", {{"checking", u""}}, 0},
      {kAutoupdateChecking, "", {{"checking", u""}}, 0},
      // Registration ended: a new check starts, and shows as such.
      {kAutoupdateRegistered, "", {{"checking", u""}}, 1},
      {kAutoupdateCurrent, "", {{"updated", u""}}, 0},
      {kAutoupdateAvailable, "", {}, 0},
      {kAutoupdateInstalling, "", {{"updating", u""}}, 0},
      {kAutoupdateInstalled, "", {{"nearly_updated", u""}}, 0},
      {kAutoupdateRegisterFailed,
       "",
       {{"failed", u"Update failed (error: 10)"}},
       0},
      {kAutoupdateCheckFailed,
       "",
       {{"failed", u"Update failed (error: 11)"}},
       0},
      {kAutoupdateInstallFailed,
       "",
       {{"failed", u"Update failed (error: 12)"}},
       0},
      {kAutoupdateInstallFailed,
       "disk full",
       {{"failed",
         u"Update failed (error: 12)<br/><br/>Error details:<br/><pre>disk "
         u"full</pre>"}},
       0},
      {kAutoupdateCheckFailed,
       "<b>bad</b> & \"worse\"",
       {{"failed",
         u"Update failed (error: 11)<br/><br/>Error details:<br/><pre>&lt;b"
         u"&gt;bad&lt;/b&gt; &amp; &quot;worse&quot;</pre>"}},
       0},
      // Details only go with a failure.
      {kAutoupdateCurrent, "ignored", {{"updated", u""}}, 0},
  };
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  OpenPage();
  for (const Case& c : kCases) {
    // Drops what OpenPage() or the previous case left behind, including the check that opening the
    // page started.
    page_.clear();
    mac::ClearRecordedCalls();
    glue->UpdateStatus(c.status, "1.0", c.errors);
    EXPECT_EQ(page_, c.page) << c.status << " " << c.errors;
    EXPECT_EQ(Calls("SUUpdater.CheckForUpdatesInBackgroundWithoutUi"),
              c.new_checks)
        << c.status;
  }
}

TEST_F(VersionUpdaterMacTest, FailureWithoutItsTextStillShowsTheDetails) {
  // Recreates the bundle without the test's pack, so both lookups give empty strings. The message
  // then starts at "<br/><pre>", with no separator and no heading, but still carries the
  // framework's text.
  ui::ResourceBundle::CleanupSharedInstance();
  ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  OpenPage();
  page_.clear();
  glue->UpdateStatus(kAutoupdateInstallFailed, "", "disk full");
  EXPECT_EQ(page_,
            (std::vector<PageState>{{"failed", u"<br/><pre>disk full</pre>"}}));
}

TEST_F(VersionUpdaterMacTest, ErrorMessagesAreLoggedAtVerboseOne) {
  // VLOG(1) writes nothing at the default level. The level is put back before the expectations so
  // that it does not carry over into later tests.
  logging::SetVlogLevel(1);
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  OpenPage();
  base::test::ScopedLogCapture log;
  glue->UpdateStatus(kAutoupdateCurrent, "", "stale signature");
  logging::SetVlogLevel(0);
  EXPECT_TRUE(log.Contains("Update error messages: stale signature"));
  // The state is not a failure, so the error text goes to the log and the page's message stays
  // empty.
  EXPECT_EQ(page_.back(), (PageState{"updated", u""}));
}

TEST_F(VersionUpdaterMacTest, OpeningThePageShowsWhereThingsStand) {
  struct Case {
    AutoupdateStatus last;
    PageState shown;
    size_t checks;
  };
  const Case kCases[] = {
      {kAutoupdateChecking, {"checking", u""}, 0},
      {kAutoupdateRegistering, {"checking", u""}, 0},
      {kAutoupdateInstalling, {"updating", u""}, 0},
      {kAutoupdateInstalled, {"nearly_updated", u""}, 0},
      {kAutoupdateRegisterFailed, {"failed", u"Update failed (error: 10)"}, 0},
      // Nothing under way: the page starts a check.
      {kAutoupdateCurrent, {"checking", u""}, 1},
      {kAutoupdateInstallFailed, {"checking", u""}, 1},
  };
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  for (const Case& c : kCases) {
    // With the old updater gone, no page sees the status posted next. What the new page shows must
    // therefore come from the glue's remembered notification or from a fresh check.
    updater_.reset();
    glue->UpdateStatus(c.last, "", "");
    page_.clear();
    mac::ClearRecordedCalls();
    OpenPage();
    // Exactly one state is expected. After kAutoupdateCurrent, for example, the page shows
    // "checking" from its new check and not the old "updated".
    EXPECT_EQ(page_, (std::vector<PageState>{c.shown})) << c.last;
    EXPECT_EQ(Calls("SUUpdater.CheckForUpdatesInBackgroundWithoutUi"), c.checks)
        << c.last;
  }
}

TEST_F(VersionUpdaterMacTest, WithoutAGlueThePageShowsDisabled) {
  // The bundle is there, so it is the switch that leaves the updater without a glue. The page gets
  // its one state and no check is started.
  ASSERT_TRUE(MakeBundle());
  AddSwitch(switches::kDisablePelvaUpdate);
  OpenPage();
  EXPECT_EQ(page_, (std::vector<PageState>{{"disabled", u""}}));
  EXPECT_EQ(Calls("SUUpdater.CheckForUpdatesInBackgroundWithoutUi"), 0u);
}

TEST_F(VersionUpdaterMacTest, ObserverLivesWithTheUpdater) {
  SparkleGlue* glue = MakeGlue();
  ASSERT_TRUE(glue);
  // Counted as a baseline because other observers may be registered already; the test looks at the
  // difference of one.
  const size_t observers =
      NSNotificationCenter::DefaultCenter()->ObserverCountForTesting();
  auto updater = std::make_unique<VersionUpdaterMac>();
  EXPECT_EQ(NSNotificationCenter::DefaultCenter()->ObserverCountForTesting(),
            observers + 1);
  // Before a check request there is no one to show it to.
  glue->UpdateStatus(kAutoupdateInstallFailed, "", "x");
  updater.reset();
  EXPECT_EQ(NSNotificationCenter::DefaultCenter()->ObserverCountForTesting(),
            observers);
  // Posted with the updater destroyed. An observer left behind would call into freed memory here.
  glue->UpdateStatus(kAutoupdateInstallFailed, "", "x");
}

TEST_F(VersionUpdaterMacTest, RelaunchGoesThroughTheGlue) {
  // Without a glue neither way of relaunching reaches the install driver.
  PerformRelaunch();
  SparkleRelaunch();
  EXPECT_EQ(Calls("SUUpdateDriver.InstallWithToolAndRelaunch"), 0u);

  ASSERT_TRUE(MakeGlue());
  PerformRelaunch();
  // The first of two routes, the settings page's relaunch, ends in the driver call with these
  // arguments. SparkleRelaunch() adds the second call, which makes two.
  EXPECT_EQ(mac::RecordedCalls().back(),
            "SUUpdateDriver.InstallWithToolAndRelaunch(true, false)");
  SparkleRelaunch();
  EXPECT_EQ(Calls("SUUpdateDriver.InstallWithToolAndRelaunch"), 2u);
}

}  // namespace
