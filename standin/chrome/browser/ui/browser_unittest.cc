/*
 * Tests a window's life from creation to its deferred destruction, with the tab strip, unload
 * state, browser list and restore entries that change along the way. The fixture hands out
 * browsers that the tests do not delete: closing one starts its end, and running the task
 * environment until idle destroys it. Checks made between those two steps therefore still see a
 * live browser. Other tests cover the creation hook and the reports of a session or entry restore.
 */
#include "chrome/browser/ui/browser.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/test/metrics/user_action_tester.h"
#include "base/test/task_environment.h"
#include "chrome/browser/lifetime/browser_close_manager.h"
#include "chrome/browser/lifetime/browser_shutdown.h"
#include "chrome/browser/sessions/session_restore.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/common/webui_url_constants.h"
#include "chrome/test/base/test_browser_window.h"
#include "chrome/test/base/testing_profile.h"
#include "components/sessions/core/tab_restore_service.h"
#include "content/public/browser/web_contents.h"

namespace {

class BrowserTest : public testing::Test {
 protected:
  // Index -1 appends, and each tab is opened in the foreground, so the last one added is active.
  // The caller closes the window and runs the pending tasks to have it destroyed.
  Browser* MakeBrowser(Browser::Type type, int tabs) {
    Browser* browser =
        Browser::Create(Browser::CreateParams(type, &profile_, true));
    for (int i = 0; i < tabs; ++i) {
      chrome::AddTabAt(browser, GURL("https://a.example/"), -1, true);
    }
    return browser;
  }

  // Compares addresses only and does not look inside `browser`.
  static bool IsListed(const Browser* browser) {
    for (const Browser* listed : *BrowserList::GetInstance()) {
      if (listed == browser) {
        return true;
      }
    }
    return false;
  }

  // Declared before the profile, so it is built first and destroyed last; the profile relies on it
  // for its whole life.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
};

TEST_F(BrowserTest, ClosingTheWindowClosesTabsLeavesTheListThenDies) {
  Browser* browser = MakeBrowser(Browser::TYPE_NORMAL, 2);
  // Tells whether the browser was destroyed, which the raw pointer cannot.
  base::WeakPtr<Browser> weak = browser->AsWeakPtr();
  // Counts only actions recorded while it lives, so it has to exist before the close.
  base::UserActionTester actions;
  chrome::CloseWindow(browser);
  EXPECT_EQ(1, actions.GetActionCount("CloseWindow"));
  EXPECT_TRUE(browser->unload_controller()->closing_started());
  EXPECT_TRUE(browser->tab_strip_model()->empty());
  EXPECT_FALSE(IsListed(browser));
  ASSERT_TRUE(weak);  // Destroyed in a later task.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(weak);

  // Both tabs are in one window entry, with no tab entries beside it, because
  // CreateHistoricalTab() returns early once closing has started.
  const auto& entries =
      TabRestoreServiceFactory::GetForProfile(&profile_)->entries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(sessions::TabRestoreService::Entry::WINDOW, entries[0].type);
  EXPECT_EQ(2u, entries[0].urls.size());
}

TEST_F(BrowserTest, ClosingTheLastTabClosesAnyWindow) {
  for (Browser::Type type :
       {Browser::TYPE_NORMAL, Browser::TYPE_POPUP, Browser::TYPE_APP}) {
    Browser* browser = MakeBrowser(type, 1);
    base::WeakPtr<Browser> weak = browser->AsWeakPtr();
    browser->tab_strip_model()->GetActiveWebContents()->Close();
    // Read before the tasks run, while the browser still exists; closing its only tab has already
    // moved the state on.
    EXPECT_EQ(UnloadController::ClosingState::kReadyToClose,
              browser->unload_controller()->closing_state())
        << type;
    task_environment_.RunUntilIdle();
    EXPECT_FALSE(weak) << type;
  }
}

TEST_F(BrowserTest, NewTabPageIsAddedInFront) {
  Browser* browser = MakeBrowser(Browser::TYPE_NORMAL, 1);
  // An empty address opens the new tab page. The tab lands at index 1, behind the existing one at
  // 0, and "in front" means that it is active.
  content::WebContents* ntp = chrome::AddTabAt(browser, GURL(), -1, true);
  EXPECT_EQ(1, browser->tab_strip_model()->GetIndexOfWebContents(ntp));
  EXPECT_EQ(ntp, browser->tab_strip_model()->GetActiveWebContents());
  EXPECT_EQ(GURL(chrome::kChromeUINewTabURL), ntp->GetLastCommittedURL());
  EXPECT_EQ(browser, ntp->GetDelegate());
  browser->window()->Close();
  task_environment_.RunUntilIdle();
}

TEST_F(BrowserTest, CloseAllSetsAndCancelClearsTheFlags) {
  Browser* browser = MakeBrowser(Browser::TYPE_NORMAL, 1);
  // Set by hand, to show that a cancel also clears the flag kept by each window's controller.
  browser->unload_controller()->set_close_confirmed(true);
  BrowserCloseManager::CancelBrowserClose();
  EXPECT_FALSE(browser->unload_controller()->close_confirmed());
  BrowserCloseManager::StartClosingBrowsers();
  EXPECT_TRUE(BrowserCloseManager::BrowserClosingStarted());
  EXPECT_TRUE(browser_shutdown::IsTryingToQuit());
  // The list empties at once, while the closing flags stay set until the cancel below, even with
  // no window left.
  EXPECT_TRUE(BrowserList::GetInstance()->empty());
  BrowserCloseManager::CancelBrowserClose();
  EXPECT_FALSE(BrowserCloseManager::BrowserClosingStarted());
  EXPECT_FALSE(browser_shutdown::IsTryingToQuit());
  task_environment_.RunUntilIdle();
}

// The embedder's steps make the parts.
class CountingSteps : public Browser::CreationSteps {
 public:
  // Counts the call, then leaves the work to the base class, so the browser still gets its usual
  // strip.
  std::unique_ptr<TabStripModel> CreateTabStripModel(
      TabStripModelDelegate* delegate,
      Profile* profile) override {
    ++strips;
    return CreationSteps::CreateTabStripModel(delegate, profile);
  }
  int strips = 0;
};

TEST_F(BrowserTest, CreationStepsMakeTheParts) {
  CountingSteps steps;
  // Must come before the constructor, which uses the steps. They are set for the whole class, so
  // the reset at the end keeps later browsers from using a dead local object.
  Browser::SetCreationSteps(&steps);
  // Built on the stack rather than through Create(), so it is not listed and ends with the scope.
  Browser plain(&profile_);
  EXPECT_EQ(1, steps.strips);
  EXPECT_FALSE(IsListed(&plain));
  Browser::SetCreationSteps(nullptr);
}

TEST_F(BrowserTest, RestoresReportTheirStateAndEnd) {
  std::vector<int> restored;
  // The callback writes through a bare pointer to `restored`, which is declared first and so
  // outlives the subscription.
  base::CallbackListSubscription subscription =
      SessionRestore::RegisterOnSessionRestoredCallback(base::BindRepeating(
          [](std::vector<int>* restored, Profile*, int tabs) {
            restored->push_back(tabs);
          },
          &restored));
  SessionRestore::OnRestoreStarted(&profile_);
  EXPECT_TRUE(SessionRestore::IsRestoring(&profile_));
  SessionRestore::OnRestoreFinished(&profile_, 3);
  EXPECT_FALSE(SessionRestore::IsRestoring(&profile_));
  EXPECT_EQ(std::vector<int>{3}, restored);

  sessions::TabRestoreService* service =
      TabRestoreServiceFactory::GetForProfile(&profile_);
  EXPECT_EQ(nullptr, TabRestoreServiceFactory::GetForProfileIfExisting(
                         profile_.GetPrimaryOTRProfile(true)));
  // Leaves a single window entry, which is then the most recent one.
  service->BrowserClosing({GURL("https://w.example/")});
  bool was_restoring = false;
  // The restoring state is sampled inside the callback, since it is over by the time the call
  // returns. The callback runs within the call: no task is run before its result is checked.
  service->RestoreMostRecentEntry(base::BindOnce(
      [](sessions::TabRestoreService* service, bool* was_restoring,
         const sessions::TabRestoreService::Entry& entry) {
        *was_restoring = service->IsRestoring();
        EXPECT_EQ(sessions::TabRestoreService::Entry::WINDOW, entry.type);
      },
      service, &was_restoring));
  EXPECT_TRUE(was_restoring);
  EXPECT_FALSE(service->IsRestoring());
  EXPECT_TRUE(service->entries().empty());
}

}  // namespace
