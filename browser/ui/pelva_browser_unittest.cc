/*
 * Checks when a window closes with its last tabs and when closing it must first be confirmed. The
 * tests set preferences or features on the fixture's profile and open windows through it. The
 * closing tests then close a tab as a user would and ask a weak pointer whether the window still
 * exists. That answer counts only after the pending tasks have run, because a window that is ready
 * to close is not destroyed at once.
 */
#include "browser/ui/pelva_browser.h"

#include <gtest/gtest.h>

#include "base/test/metrics/user_action_tester.h"
#include "base/test/scoped_feature_list.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/tabs/features.h"
#include "chrome/browser/lifetime/browser_close_manager.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/common/webui_url_constants.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"

namespace {

using ClosingState = UnloadController::ClosingState;

class PelvaBrowserTest : public BrowserWindowTestBase {
 protected:
  void SetClosingLastTab(bool enabled) {
    profile_->GetPrefs()->SetBoolean(kEnableClosingLastTab, enabled);
  }
};

TEST_F(PelvaBrowserTest, WindowsAreTheSystemsOwn) {
  // AddWindow() returns the platform's type, so the cast gives null unless the creation step
  // really built a PelvaBrowser. The static_cast in a later test relies on this.
  EXPECT_TRUE(dynamic_cast<PelvaBrowser*>(AddWindow()));
}

TEST_F(PelvaBrowserTest, TheLastTabOfANormalWindowFollowsThePreference) {
  for (bool closing_last_tab : {false, true}) {
    SetClosingLastTab(closing_last_tab);
    Browser* browser = AddWindow();
    // Taken before the tab is closed: once the pending tasks have run, the raw pointer may dangle,
    // and only this one can tell.
    base::WeakPtr<Browser> weak = browser->AsWeakPtr();
    AddTab(browser, "https://a.example/");
    browser->tab_strip_model()->CloseWebContentsAt(0, CLOSE_USER_GESTURE);
    // Read before any task runs, while the window exists in both cases. The decision to close is
    // already visible here, ahead of the destruction.
    EXPECT_EQ(closing_last_tab ? ClosingState::kReadyToClose
                               : ClosingState::kNotClosing,
              browser->unload_controller()->closing_state())
        << closing_last_tab;
    task_environment_.RunUntilIdle();
    // An assertion, not an expectation, because the lines below use the raw pointer and need the
    // window to be alive.
    ASSERT_EQ(!closing_last_tab, static_cast<bool>(weak)) << closing_last_tab;
    if (!closing_last_tab) {
      TabStripModel* tabs = browser->tab_strip_model();
      // The kept window is not left empty: its closed tab has been replaced by a single new tab
      // page.
      ASSERT_EQ(1, tabs->count());
      EXPECT_EQ(GURL(chrome::kChromeUINewTabURL),
                tabs->GetActiveWebContents()->GetLastCommittedURL());
    }
  }
}

TEST_F(PelvaBrowserTest, PopupsAppsAndEmptiedWindowsCloseWhateverThePreference) {
  // With the preference off a normal window would stay open, so a close below comes from the
  // window's type or from its flag.
  SetClosingLastTab(false);
  const struct {
    Browser::Type type;
    bool emptied_by_bring_all;
  } kCases[] = {
      {Browser::TYPE_POPUP, false},
      {Browser::TYPE_APP, false},
      {Browser::TYPE_NORMAL, true},
  };
  for (const auto& c : kCases) {
    Browser* browser = AddWindow(c.type);
    if (c.emptied_by_bring_all) {
      static_cast<PelvaBrowser*>(browser)->set_close_when_emptied();
    }
    base::WeakPtr<Browser> weak = browser->AsWeakPtr();
    AddTab(browser, "https://a.example/");
    browser->tab_strip_model()->CloseWebContentsAt(0, CLOSE_USER_GESTURE);
    task_environment_.RunUntilIdle();
    EXPECT_FALSE(weak) << c.type << c.emptied_by_bring_all;
  }
}

TEST_F(PelvaBrowserTest, AWindowOfSharedPinnedTabsOnlyClosesBesideAnother) {
  // Only the first row meets all three conditions. Each other row drops exactly one of them, which
  // shows that none can be left out.
  const struct {
    const char* name;
    bool feature;
    bool preference;
    bool second_window;
    bool closes;
  } kCases[] = {
      {"shared, two windows", true, true, true, true},
      {"one window", true, true, false, false},
      {"feature off", false, true, true, false},
      {"preference off", true, false, true, false},
  };
  for (const auto& c : kCases) {
    // Lives for one pass of the loop, so a row's feature state is undone before the next row sets
    // its own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(tabs::features::kPelvaSharedPinnedTabs,
                                  c.feature);
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, c.preference);
    Browser* other = nullptr;
    if (c.second_window) {
      other = AddWindow();
      AddTab(other, "https://other.example/");
      Activate(other);
    }
    Browser* browser = AddWindow();
    Activate(browser);
    // The pinned tab takes index 0 and the ordinary one index 1. Closing index 1 leaves the strip
    // with one tab, so the rule for emptied windows cannot explain a close.
    AddTab(browser, "https://p.example/", /*pinned=*/true);
    AddTab(browser, "https://a.example/");
    base::WeakPtr<Browser> weak = browser->AsWeakPtr();
    // Counts only actions recorded during its lifetime, hence created just before the close.
    base::UserActionTester actions;
    browser->tab_strip_model()->CloseWebContentsAt(1, CLOSE_USER_GESTURE);
    task_environment_.RunUntilIdle();
    EXPECT_EQ(!c.closes, static_cast<bool>(weak)) << c.name;
    EXPECT_EQ(c.closes ? 1 : 0, actions.GetActionCount("CloseWindow"))
        << c.name;
    // Gives the next row a fresh fixture. Otherwise `other` from the first row would still be open
    // in the "one window" row.
    TearDown();
    SetUp();
  }
}

TEST_F(PelvaBrowserTest, TheClosingQuestionIsAskedForSeveralTabsOnly) {
  // The first row asks; each other row changes one field of it, and that alone silences the
  // question.
  const struct {
    const char* name;
    int tabs;
    bool preference;
    bool confirmed;
    bool closing_all;
    bool asks;
  } kCases[] = {
      {"two tabs", 2, true, false, false, true},
      {"one tab", 1, true, false, false, false},
      {"preference off", 2, false, false, false, false},
      {"confirmed once", 2, true, true, false, false},
      {"quitting", 2, true, false, true, false},
  };
  for (const auto& c : kCases) {
    profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm,
                                     c.preference);
    Browser* browser = AddWindow();
    for (int i = 0; i < c.tabs; ++i) {
      AddTab(browser, "https://a.example/");
    }
    browser->unload_controller()->set_close_confirmed(c.confirmed);
    if (c.closing_all) {
      BrowserCloseManager::StartClosingBrowsers();
      // The windows are gone from the list, not yet destroyed.
    }
    EXPECT_EQ(c.asks, ShouldAskBeforeClosingWindow(browser)) << c.name;
    // Done in every row, after the answer was read, so that a started quit does not carry over.
    // The tasks run next let closed windows finish going away.
    BrowserCloseManager::CancelBrowserClose();
    task_environment_.RunUntilIdle();
  }
}

}  // namespace
