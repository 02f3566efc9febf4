/*
 * Drives the helper through real tab objects in a test window and reads back the bubble texts that
 * window recorded. The fixture supplies a small string pack, so the expected texts do not depend
 * on the product's resources. Tests open a tab with AddReadyTab, feed it items with Block, call
 * DidStopLoading by hand and then compare the bubbles, the helper's presence and the local-state
 * time. The clock is moved through the task environment to cross the 7-day limit.
 */
#include "browser/onboarding/onboarding_tab_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/functional/callback_helpers.h"
#include "browser/onboarding/onboarding_strings.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/constants/pref_names.h"
#include "components/permissions/permission_request.h"
#include "components/permissions/permission_request_manager.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

class OnboardingTabHelperTest : public BrowserProcessWindowTestBase {
 protected:
  void SetUp() override {
    // The base set-up comes first because the pack below is written into its user data directory.
    BrowserProcessWindowTestBase::SetUp();

    const base::FilePath pack = user_data_dir_.GetPath().Append("strings.pak");
    ASSERT_TRUE(ui::DataPack::WritePack(
        pack, {{IDS_PELVA_PALISAR_ONBOARDING_LABEL,
                "{0, plural, =1 {1 item on $1} other {# items on $1}}"}}));
    // The shared bundle must exist before the pack can be added to it.
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
  }

  void TearDown() override {
    // The bundle is one per process; without this the next test's set-up would find the old one
    // still there.
    ui::ResourceBundle::CleanupSharedInstance();
    BrowserProcessWindowTestBase::TearDown();
  }

  // A tab whose helpers have all been made, its pool reply included.
  content::WebContents* AddReadyTab(Browser* browser, const std::string& url) {
    content::WebContents* contents = AddTab(browser, url);
    // DidStopLoading returns early for a tab without a permission manager, so a missing one would
    // make the "no bubble" checks pass for the wrong reason.
    permissions::PermissionRequestManager::CreateForWebContents(contents);
    // Runs the sentinel read and its reply, so whether the tab has a helper is settled when this
    // returns.
    task_environment_.RunUntilIdle();
    return contents;
  }

  static bool HasHelper(content::WebContents* contents) {
    return OnboardingTabHelper::FromWebContents(contents) != nullptr;
  }

  static void Block(content::WebContents* contents,
                    const char* block_type,
                    const char* resource) {
    // The controller is used without a null check: the tab must already have one, as tabs from
    // AddTab are expected to.
    pelva_palisar::PalisarTabDataController::FromWebContents(contents)
        ->HandleItemBlocked(block_type, resource);
  }

  const std::vector<std::string>& Bubbles(Browser* browser) {
    return WindowOf(browser)->palisar_help_bubbles();
  }

};

// Follows one tab from no bubble, through a bubble with the right count, to the helper's removal
// and the stored time that stops later tabs.
TEST_F(OnboardingTabHelperTest, ShowsOnceForTheActiveTabThatBlockedSomething) {
  Browser* browser = AddWindow();
  content::WebContents* tab = AddReadyTab(browser, "https://p.example/page");
  ASSERT_TRUE(HasHelper(tab));

  // Nothing blocked yet.
  tab->DidStopLoading();
  EXPECT_TRUE(Bubbles(browser).empty());

  // One item for each of the four lists CountBlocked adds up. The script allowed once afterwards
  // must stay out of the sum, hence "4 items" and not 5.
  Block(tab, "palisarAds", "https://ads.example/a.js");
  Block(tab, "httpUpgradableResources", "http://p.example/i.png");
  Block(tab, "javascript", "https://p.example/s.js");
  Block(tab, "fingerprintingV2", "https://p.example/f.js");
  pelva_palisar::PalisarTabDataController::FromWebContents(tab)
      ->HandleItemAllowedOnce("javascript", "https://p.example/once.js");
  tab->DidStopLoading();
  EXPECT_EQ(Bubbles(browser),
            std::vector<std::string>{"4 items on p.example"});
  EXPECT_FALSE(HasHelper(tab));
  EXPECT_FALSE(local_state()
                   ->GetTime(kOnboardingLastPalisarIconHighlightedTime)
                   .is_null());

  // Shown once: later tabs get no helper.
  EXPECT_FALSE(HasHelper(AddReadyTab(browser, "https://q.example/")));
}

// Goes through the reasons to wait one by one, on tabs that have something blocked, and ends with
// the same helper succeeding once they are gone.
TEST_F(OnboardingTabHelperTest, WaitsWhileTheTabCannotShowIt) {
  Browser* browser = AddWindow();
  content::WebContents* background = AddReadyTab(browser, "https://b.example/");
  Block(background, "palisarAds", "https://ads.example/a.js");
  // The newly added tab becomes the active one, which puts the first tab in the background.
  content::WebContents* active = AddReadyTab(browser, "https://a.example/");
  background->DidStopLoading();
  EXPECT_TRUE(Bubbles(browser).empty()) << "a background tab";

  // A permission prompt is up.
  Block(active, "palisarAds", "https://ads.example/a.js");
  // The manager is given a pointer to this local, so the request has to live until the prompt is
  // closed by Deny.
  permissions::PermissionRequest request(
      GURL("https://a.example/"), permissions::RequestType::kNotifications,
      base::DoNothing(), base::DoNothing());
  auto* manager =
      permissions::PermissionRequestManager::FromWebContents(active);
  manager->AddRequest(&request);
  active->DidStopLoading();
  EXPECT_TRUE(Bubbles(browser).empty()) << "a prompt is up";
  // Ends the prompt, so the next load gets past the permission check and reaches the window.
  manager->Deny();

  // The window does not show it: the helper stays for the next load.
  WindowOf(browser)->set_shows_palisar_help_bubble(false);
  active->DidStopLoading();
  // The test window records the text even when it reports the bubble as not shown, so there is one
  // entry while the helper stays and the time remains null.
  EXPECT_EQ(Bubbles(browser).size(), 1u);
  EXPECT_TRUE(HasHelper(active));
  EXPECT_TRUE(local_state()
                  ->GetTime(kOnboardingLastPalisarIconHighlightedTime)
                  .is_null());

  WindowOf(browser)->set_shows_palisar_help_bubble(true);
  active->DidStopLoading();
  // One blocked item picks the "=1" form of the pack's plural message.
  EXPECT_EQ(Bubbles(browser).back(), "1 item on a.example");
  EXPECT_FALSE(HasHelper(active));
}

// Covers both uses of the limit: at creation, for tabs opened on later days, and at load time, for
// a helper made while the offer still ran.
TEST_F(OnboardingTabHelperTest, OfferedOnlyInTheFirstSevenDays) {
  // Gives the pool a sentinel whose age can be read; the clock steps below add up to 6 + 2 = 8
  // days from here.
  ASSERT_TRUE(first_run::CreateSentinel());
  Browser* browser = AddWindow();
  // Made after the pool read the sentinel's age.
  content::WebContents* tab = AddReadyTab(browser, "https://p.example/");
  EXPECT_TRUE(HasHelper(tab));

  task_environment_.AdvanceClock(base::Days(6));
  EXPECT_TRUE(HasHelper(AddReadyTab(browser, "https://q.example/")));

  // Day 8: new tabs get none, and a helper made earlier shows nothing.
  task_environment_.AdvanceClock(base::Days(2));
  EXPECT_FALSE(HasHelper(AddReadyTab(browser, "https://r.example/")));
  // The first tab is made active again, and an item is blocked in it, so that the age check is
  // what holds the bubble back and not an earlier one.
  browser->tab_strip_model()->ActivateTabAt(0);
  Block(tab, "palisarAds", "https://ads.example/a.js");
  tab->DidStopLoading();
  EXPECT_TRUE(Bubbles(browser).empty());
}

}  // namespace
