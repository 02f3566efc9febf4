// The system's main parts after browser start: the sync account-deleted
// notice goes to the first window's active tab, when it has an infobar
// manager and the notice is pending.

#include "browser/pelva_browser_main_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/command_line.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/infobars/sync_account_deleted_infobar_delegate.h"
#include "chrome/browser/startup_data.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/test/base/testing_profile.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/infobar.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/base/command_line_switches.h"
#include "components/sync/service/pelva_sync_features.h"
#include "content/public/test/web_contents_tester.h"

namespace {

// Makes the protected steps public, so that a test can call one step alone, without a main runner
// and the rest of the start-up.
class TestMainParts : public PelvaBrowserMainParts {
 public:
  using PelvaBrowserMainParts::PelvaBrowserMainParts;
  using PelvaBrowserMainParts::PostBrowserStart;
  using PelvaBrowserMainParts::PreProfileInit;
};

class PelvaBrowserMainPartsTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal check: without the directory, the start-up data below would get an empty path.
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    parts_ = std::make_unique<TestMainParts>(
        /*is_integration_test=*/false,
        std::make_unique<StartupData>(temp_dir_.GetPath()));
  }

  // The browser list is shared by the whole process and holds plain pointers. Each window is taken
  // out before `browsers_` frees it, or the next test would find a dangling entry.
  void TearDown() override {
    for (const auto& browser : browsers_) {
      BrowserList::RemoveBrowser(browser.get());
    }
  }

  // A window of `profile_` with `tabs` tabs (the last active); each tab has
  // an infobar manager when `managers`.
  Browser* OpenWindow(int tabs, bool managers) {
    browsers_.push_back(std::make_unique<Browser>(&profile_));
    Browser* browser = browsers_.back().get();
    for (int i = 0; i < tabs; ++i) {
      std::unique_ptr<content::WebContents> contents =
          content::WebContentsTester::CreateTestWebContents(&profile_);
      if (managers) {
        infobars::ContentInfoBarManager::CreateForWebContents(contents.get());
      }
      browser->tab_strip_model()->InsertWebContentsAt(
          -1, std::move(contents), AddTabTypes::ADD_ACTIVE);
    }
    // Added once its tabs are in place, so the window enters the list complete. The order of these
    // calls decides which window PostBrowserStart() takes as the first.
    BrowserList::AddBrowser(browser);
    return browser;
  }

  // The sync notices the tab shows; -1 without a manager.
  static int Notices(Browser* browser, int index) {
    auto* manager = infobars::ContentInfoBarManager::FromWebContents(
        browser->tab_strip_model()->GetWebContentsAt(index));
    if (!manager) {
      return -1;
    }
    // Counts by identifier, so infobars of other kinds on the tab do not disturb the result.
    int notices = 0;
    for (infobars::InfoBar* infobar : manager->infobars()) {
      notices += infobar->delegate()->GetIdentifier() ==
                 SyncAccountDeletedInfoBarDelegate::kIdentifier;
    }
    return notices;
  }

  void SetPending(bool pending) {
    profile_.GetPrefs()->SetBoolean(
        pelva_sync::prefs::kSyncAccountDeletedNoticePending, pending);
  }

  // Members are destroyed in reverse order: the parts, then the windows, then the profile the
  // windows and tabs were made with, and the task environment last. Keep this order when adding
  // members.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  TestingProfile profile_;
  std::vector<std::unique_ptr<Browser>> browsers_;
  std::unique_ptr<TestMainParts> parts_;
};

// The notice is pending throughout, so only the guards in PostBrowserStart() can hold it back. The
// three calls meet, in turn, an empty window list, a null active tab and a tab without an infobar
// manager.
TEST_F(PelvaBrowserMainPartsTest, NoWindowNoTabOrNoManagerDoNothing) {
  SetPending(true);
  parts_->PostBrowserStart();
  Browser* empty = OpenWindow(/*tabs=*/0, /*managers=*/true);
  parts_->PostBrowserStart();
  EXPECT_TRUE(empty->tab_strip_model()->empty());
  // Without this the empty window would stay first in the list, and the last call would stop at
  // the missing tab instead of reaching the missing manager.
  BrowserList::RemoveBrowser(empty);
  Browser* bare = OpenWindow(/*tabs=*/1, /*managers=*/false);
  parts_->PostBrowserStart();
  // -1 means that the tab still has no manager, so the call did not create one either.
  EXPECT_EQ(-1, Notices(bare, 0));
}

TEST_F(PelvaBrowserMainPartsTest, PendingNoticeGoesToTheFirstWindowsActiveTab) {
  SetPending(false);
  Browser* first = OpenWindow(/*tabs=*/2, /*managers=*/true);
  Browser* second = OpenWindow(/*tabs=*/1, /*managers=*/true);
  // Makes the second window the last active one, so that a choice by activity instead of list
  // order would fail the checks below.
  BrowserList::SetLastActive(second);
  parts_->PostBrowserStart();
  // Nothing is pending yet, so a suitable tab alone must not bring up the notice.
  EXPECT_EQ(0, Notices(first, 1));

  SetPending(true);
  // Two calls with the notice pending must leave one infobar in total. If each call added its own,
  // the count on tab 1 would be 2.
  parts_->PostBrowserStart();
  parts_->PostBrowserStart();  // Shown once.
  EXPECT_EQ(0, Notices(first, 0));
  EXPECT_EQ(1, Notices(first, 1));
  EXPECT_EQ(0, Notices(second, 0));
}

// The command line belongs to the process and keeps its switches between passes. The pass with the
// feature off leaves the disable switch set, so the pass with it on also proves that the switch is
// taken away again. Ending with the feature on leaves later tests without the switch.
TEST_F(PelvaBrowserMainPartsTest, SyncFeatureOffDisablesSyncBeforeProfiles) {
  base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
  for (const bool enabled : {false, true}) {
    base::test::ScopedFeatureList features;
    if (enabled) {
      features.InitAndEnableFeature(syncer::kPelvaSync);
    } else {
      features.InitAndDisableFeature(syncer::kPelvaSync);
    }
    parts_->PreProfileInit();
    EXPECT_EQ(command_line->HasSwitch(syncer::kDisableSync), !enabled)
        << enabled;
  }
}

}  // namespace
