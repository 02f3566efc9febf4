/*
 * Runs the shared updater through its setters and its driver, then compares both the settings it
 * kept and the exact text log of the calls made. The fixture discards the shared updater before
 * and after each test and empties the log before each one, so a test starts from default settings
 * and sees just its own calls. The log is compared as an ordered list, so adding, dropping or
 * reordering a call in the first test means changing the expected strings too.
 */
#include "mac/sparkle/su_updater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mac/os_version.h"

namespace {

class SUUpdaterTest : public testing::Test {
 protected:
  void SetUp() override {
    SUUpdater::ResetSharedUpdaterForTesting();
    // Emptied after the reset, so the log starts blank whatever ran before.
    mac::ClearRecordedCalls();
  }
  void TearDown() override { SUUpdater::ResetSharedUpdaterForTesting(); }
};

TEST_F(SUUpdaterTest, RecordsEveryCallAndKeepsSettings) {
  SUUpdater* updater = SUUpdater::SharedUpdater();
  // This second lookup is logged as well, which is why the expected list opens with two equal
  // entries.
  EXPECT_EQ(SUUpdater::SharedUpdater(), updater);
  SUUpdaterDelegate delegate;
  updater->SetDelegate(&delegate);
  updater->SetUpdateCheckInterval(10800);
  updater->SetAutomaticallyDownloadsUpdates(true);
  EXPECT_TRUE(updater->AutomaticallyDownloadsUpdates());
  updater->SetAutomaticallyChecksForUpdates(true);
  updater->CheckForUpdatesInBackgroundWithoutUi();
  updater->Driver()->InstallWithToolAndRelaunch(true, false);

  // The three getters read here have no entry in the list below, while
  // AutomaticallyDownloadsUpdates() above does.
  EXPECT_EQ(updater->Delegate(), &delegate);
  EXPECT_EQ(updater->UpdateCheckInterval(), 10800);
  EXPECT_TRUE(updater->AutomaticallyChecksForUpdates());
  EXPECT_EQ(mac::RecordedCalls(),
            (std::vector<std::string>{
                "SUUpdater.SharedUpdater()",
                "SUUpdater.SharedUpdater()",
                "SUUpdater.SetDelegate(delegate)",
                "SUUpdater.SetUpdateCheckInterval(10800)",
                "SUUpdater.SetAutomaticallyDownloadsUpdates(true)",
                "SUUpdater.AutomaticallyDownloadsUpdates()",
                "SUUpdater.SetAutomaticallyChecksForUpdates(true)",
                "SUUpdater.CheckForUpdatesInBackgroundWithoutUi()",
                "SUUpdater.Driver()",
                "SUUpdateDriver.InstallWithToolAndRelaunch(true, false)",
            }));
}

TEST_F(SUUpdaterTest, RefusedAutomaticDownloadsStayOff) {
  SUUpdater* updater = SUUpdater::SharedUpdater();
  updater->SetRefusesAutomaticDownloadsForTesting(true);
  updater->SetAutomaticallyDownloadsUpdates(true);
  EXPECT_FALSE(updater->AutomaticallyDownloadsUpdates());
}

TEST_F(SUUpdaterTest, ResetForgetsSettings) {
  SUUpdater::SharedUpdater()->SetUpdateCheckInterval(5);
  SUUpdater::ResetSharedUpdaterForTesting();
  // The interval of 5 is gone with the old updater; a fresh one reads 0.
  EXPECT_EQ(SUUpdater::SharedUpdater()->UpdateCheckInterval(), 0);
  EXPECT_FALSE(SUUpdater::SharedUpdater()->Delegate());
}

}  // namespace
