/*
 * Runs PelvaBrowserCommandController against test windows and checks which commands it supports,
 * enables, runs and reports to observers. A typical test opens a window, adds a tab, makes a
 * controller with ControllerFor, then changes tabs or sound and reads the states again. The
 * fixture owns the controllers, and these point at the windows, so they must be destroyed first; a
 * test that deletes its windows itself clears controllers_ before doing so.
 */
#include "browser/ui/pelva_browser_command_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/command_observer.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/base/command_line_switches.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"

namespace {

constexpr auto kCurrentTab = WindowOpenDisposition::CURRENT_TAB;

class CommandControllerTest : public BrowserWindowTestBase {
 protected:
  // Controllers go before the base class cleans up, since each one needs its browser to outlive
  // it.
  void TearDown() override {
    controllers_.clear();
    BrowserWindowTestBase::TearDown();
  }

  // The window's controller as the window set-up makes it.
  PelvaBrowserCommandController* ControllerFor(Browser* browser) {
    // The fixture keeps ownership and callers get a plain pointer, valid until controllers_ is
    // cleared. The first states reflect the tabs present at this call, so tests add a tab
    // beforehand unless they want an empty window.
    controllers_.push_back(
        std::make_unique<PelvaBrowserCommandController>(browser));
    controllers_.back()->InitPelvaCommandState();
    return controllers_.back().get();
  }

  // What a tab's sound changing reports to the strip.
  static void SetAudible(Browser* browser, int index, bool audible) {
    TabStripModel* tabs = browser->tab_strip_model();
    content::WebContentsTester::For(tabs->GetWebContentsAt(index))
        ->SetIsCurrentlyAudible(audible);
    // Setting the flag alone does not reach the controller; this call makes the strip notify its
    // observers, which ends in TabChangedAt.
    tabs->UpdateWebContentsStateAt(index, TabChangeType::kAll);
  }
  // Muting leaves the audible flag alone, so a tab can be muted and audible at once.
  static void SetMuted(Browser* browser, int index, bool muted) {
    TabStripModel* tabs = browser->tab_strip_model();
    tabs->GetWebContentsAt(index)->SetAudioMuted(muted);
    tabs->UpdateWebContentsStateAt(index, TabChangeType::kAll);
  }

  std::vector<std::unique_ptr<PelvaBrowserCommandController>> controllers_;
};

TEST_F(CommandControllerTest, SyncSetupIsNotOfferedInGuestWindows) {
  std::unique_ptr<TestingProfile> guest =
      TestingProfile::Builder()
          .SetProfileType(profile_metrics::BrowserProfileType::kGuest)
          .Build();
  Browser* browser = AddWindow(Browser::TYPE_NORMAL, guest.get());
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);

  EXPECT_FALSE(controller->SupportsCommand(IDC_OPEN_SYNC_SETUP));
  EXPECT_FALSE(
      controller->ExecuteCommandWithDisposition(IDC_OPEN_SYNC_SETUP, kCurrentTab));
  EXPECT_TRUE(controller->IsCommandEnabled(IDC_OPEN_REPORT_PROBLEM_HELP));
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_ADD_NEW_PROFILE));
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_OPEN_GUEST_PROFILE));
  // The guest profile is local to this test, so its window has to go before the scope ends, and
  // the controller before the window.
  controllers_.clear();
  delete browser;
}

TEST_F(CommandControllerTest, SyncSetupOpensTheSystemsSyncPageOnce) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);

  // The first run opens the page; the second finds that tab and must not add another, so both
  // expect the same two addresses.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_TRUE(controller->ExecuteCommandWithDisposition(IDC_OPEN_SYNC_SETUP,
                                                          kCurrentTab));
    EXPECT_EQ(Addresses(browser),
              (std::vector<std::string>{"https://a.example/",
                                        "chrome://settings/pelvaSync/setup"}));
  }
}

TEST_F(CommandControllerTest, DisableSyncSwitchLeavesSyncSetupUnsupported) {
  base::CommandLine::ForCurrentProcess()->AppendSwitch(syncer::kDisableSync);
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);
  // The command line is shared by the whole process, so the switch is taken out before later tests
  // can see it. The controller has already read it in InitPelvaCommandState, so the result stands.
  base::CommandLine::ForCurrentProcess()->RemoveSwitch(syncer::kDisableSync);

  EXPECT_FALSE(controller->SupportsCommand(IDC_OPEN_SYNC_SETUP));
  EXPECT_TRUE(controller->IsCommandEnabled(IDC_OPEN_REPORT_PROBLEM_HELP));
}

TEST_F(CommandControllerTest, ShortcutsSettingsFollowTheCommandsFeature) {
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    // Lives for one round, so the second round starts without the first one's override. It has to
    // be set before ControllerFor, which reads the feature once.
    base::test::ScopedFeatureList features;
    if (enabled) {
      features.InitAndEnableFeature(commands::features::kPelvaCommands);
    } else {
      features.InitAndDisableFeature(commands::features::kPelvaCommands);
    }
    Browser* browser = AddWindow();
    AddTab(browser, "https://a.example/");
    PelvaBrowserCommandController* controller = ControllerFor(browser);

    EXPECT_TRUE(controller->SupportsCommand(IDC_OPEN_SHORTCUTS_SETTINGS));
    EXPECT_EQ(controller->IsCommandEnabled(IDC_OPEN_SHORTCUTS_SETTINGS),
              enabled);
    EXPECT_EQ(controller->ExecuteCommandWithDisposition(
                  IDC_OPEN_SHORTCUTS_SETTINGS, kCurrentTab),
              enabled);
    EXPECT_EQ(browser->tab_strip_model()->count(), enabled ? 2 : 1);
    if (enabled) {
      EXPECT_EQ(Addresses(browser).back(),
                "chrome://settings/system/shortcuts");
    }
  }
}

TEST_F(CommandControllerTest, EnabledCommandsDoNothingWithoutAnActiveTab) {
  Browser* browser = AddWindow();
  PelvaBrowserCommandController* controller = ControllerFor(browser);
  // The toggle would flip this preference, so an unchanged value at the end shows that it did not
  // run.
  const bool bookmarks_button =
      profile_->GetPrefs()->GetBoolean(kShowAllBookmarksButton);

  for (int id : {IDC_OPEN_SYNC_SETUP, IDC_OPEN_REPORT_PROBLEM_HELP,
                 IDC_COPY_SANITIZED_URL, IDC_GROUP_ALL_TABS,
                 IDC_TOGGLE_ALL_BOOKMARKS_BUTTON, IDC_OPEN_SHORTCUTS_SETTINGS,
                 IDC_GROUP_TABS_OF_ACTIVE_ORIGIN}) {
    SCOPED_TRACE(id);
    // A disabled command would return false, so this makes sure that the true below comes from the
    // missing active tab.
    ASSERT_TRUE(controller->IsCommandEnabled(id));
    EXPECT_TRUE(controller->ExecuteCommandWithDisposition(id, kCurrentTab));
  }
  EXPECT_EQ(browser->tab_strip_model()->count(), 0);
  EXPECT_EQ(profile_->GetPrefs()->GetBoolean(kShowAllBookmarksButton),
            bookmarks_button);
}

TEST_F(CommandControllerTest, IdsWithoutACommandAreLogged) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);

  // Ids of the range that nothing gives a state stay unsupported.
  EXPECT_FALSE(controller->SupportsCommand(56007));
  EXPECT_FALSE(controller->ExecuteCommandWithDisposition(56007, kCurrentTab));

  // The command switch has no case for this id; giving it a state by hand gets it past the enabled
  // check and as far as the warning.
  controller->UpdateCommandEnabled(56206, true);
  base::test::ScopedLogCapture log;
  EXPECT_TRUE(controller->ExecuteCommandWithDisposition(56206, kCurrentTab));
  EXPECT_TRUE(log.Contains("Received Unimplemented Command: 56206"));
  EXPECT_EQ(browser->tab_strip_model()->count(), 1);
}

TEST_F(CommandControllerTest, DuplicateTabsFollowTheTabs) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_CLOSE_DUPLICATE_TABS));

  // Now the two tabs share an address, so the state is on whichever of them is active.
  AddTab(browser, "https://a.example/");
  EXPECT_TRUE(controller->IsCommandEnabled(IDC_CLOSE_DUPLICATE_TABS));

  browser->tab_strip_model()->CloseWebContentsAt(1, CLOSE_USER_GESTURE);
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_CLOSE_DUPLICATE_TABS));
}

TEST_F(CommandControllerTest, AudioCommandsFollowBackgroundSound) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  AddTab(browser, "https://b.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);
  // Steps build on one another, as the window is not reset between rows. In the last row tab 0 is
  // muted but still audible, so both mute commands stay on while unmute comes on as well.
  struct {
    const char* step;
    void (*apply)(Browser*);
    bool mute_audible;
    bool mute_other;
    bool unmute;
  } steps[] = {
      {"silent", [](Browser*) {}, false, false, false},
      {"background plays", [](Browser* b) { SetAudible(b, 0, true); }, true,
       true, false},
      {"background muted", [](Browser* b) { SetMuted(b, 0, true); }, true,
       true, true},
  };

  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.apply(browser);
    EXPECT_EQ(controller->IsCommandEnabled(IDC_MUTE_AUDIBLE_TABS),
              step.mute_audible);
    EXPECT_EQ(controller->IsCommandEnabled(IDC_MUTE_OTHER_AUDIBLE_TABS),
              step.mute_other);
    EXPECT_EQ(controller->IsCommandEnabled(IDC_UNMUTE_MUTED_TABS),
              step.unmute);
  }

  // Sound in the active tab alone leaves nothing else to mute.
  SetAudible(browser, 0, false);
  SetAudible(browser, 1, true);
  EXPECT_TRUE(controller->IsCommandEnabled(IDC_MUTE_AUDIBLE_TABS));
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_MUTE_OTHER_AUDIBLE_TABS));
}

TEST_F(CommandControllerTest, BringAllTabsNeedsAnOpenWindowOfTheProfile) {
  std::unique_ptr<TestingProfile> other_profile =
      TestingProfile::Builder().Build();
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_BRING_ALL_TABS));

  // Windows that do not count: another profile's, a popup, an app.
  AddTab(AddWindow(Browser::TYPE_NORMAL, other_profile.get()),
         "https://o.example/");
  AddTab(AddWindow(Browser::TYPE_POPUP), "https://p.example/");
  AddTab(AddWindow(Browser::TYPE_APP), "https://q.example/");
  // The controller hears only its own window's strip, so a tab is added here to make it look at
  // the other windows again.
  AddTab(browser, "https://b.example/");
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_BRING_ALL_TABS));

  Browser* other = AddWindow();
  AddTab(other, "https://c.example/");
  AddTab(browser, "https://d.example/");
  EXPECT_TRUE(controller->IsCommandEnabled(IDC_BRING_ALL_TABS));

  // Begins the close without deleting the window, so it is the closing checks in the window test
  // that must rule it out.
  ASSERT_TRUE(other->unload_controller()->ShouldCloseWindow());
  AddTab(browser, "https://e.example/");
  EXPECT_FALSE(controller->IsCommandEnabled(IDC_BRING_ALL_TABS));

  controllers_.clear();
  // Deleting a browser takes it out of the list, so the first entry is read afresh each time
  // round. This ends the windows of other_profile before the profile itself.
  while (!BrowserList::GetInstance()->empty()) {
    delete *BrowserList::GetInstance()->begin();
  }
}

class RecordingObserver : public CommandObserver {
 public:
  void EnabledStateChangedForCommand(int id, bool enabled) override {
    changes.push_back({id, enabled});
  }
  std::vector<std::pair<int, bool>> changes;
};

TEST_F(CommandControllerTest, ObserversHearEachChangeOfTheirCommand) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaBrowserCommandController* controller = ControllerFor(browser);
  RecordingObserver observer;
  controller->AddCommandObserver(IDC_CLOSE_DUPLICATE_TABS, &observer);
  // A second registration for the same id must not double the reports.
  controller->AddCommandObserver(IDC_CLOSE_DUPLICATE_TABS, &observer);
  controller->AddCommandObserver(IDC_NEW_TAB, &observer);

  // This tab turns the duplicate state on; the next one leaves it on, which is no change and so
  // gives no report.
  AddTab(browser, "https://a.example/");
  AddTab(browser, "https://a.example/");
  controller->UpdateCommandEnabled(IDC_NEW_TAB, false);
  EXPECT_EQ(observer.changes,
            (std::vector<std::pair<int, bool>>{
                {IDC_CLOSE_DUPLICATE_TABS, true}, {IDC_NEW_TAB, false}}));

  // Drops the observer from both updaters at once. The closes then turn the duplicate state off
  // and the next update turns IDC_NEW_TAB on, yet the count stays at 2.
  controller->RemoveCommandObserver(&observer);
  browser->tab_strip_model()->CloseWebContentsAt(2, CLOSE_NONE);
  browser->tab_strip_model()->CloseWebContentsAt(1, CLOSE_NONE);
  controller->UpdateCommandEnabled(IDC_NEW_TAB, true);
  EXPECT_EQ(observer.changes.size(), 2u);
}

// The platform's own ids answer as the platform's controller does.
TEST_F(CommandControllerTest, PlatformIdsBehaveAsThePlatformsController) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  chrome::BrowserCommandController platform(browser);
  PelvaBrowserCommandController* controller = ControllerFor(browser);

  // One id the platform knows and one number outside the system's range; both must pass through
  // unchanged.
  for (int id : {IDC_NEW_TAB, 34999}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(controller->SupportsCommand(id), platform.SupportsCommand(id));
    EXPECT_EQ(controller->IsCommandEnabled(id), platform.IsCommandEnabled(id));
    const int before = browser->tab_strip_model()->count();
    const bool platform_ran =
        platform.ExecuteCommandWithDisposition(id, kCurrentTab);
    const int platform_added = browser->tab_strip_model()->count() - before;
    EXPECT_EQ(controller->ExecuteCommandWithDisposition(id, kCurrentTab),
              platform_ran);
    // Both controllers ran the command on the same strip. If the platform's run adds one tab, the
    // second adds another and the total is 2 * 1; for an id that does nothing it is 0.
    EXPECT_EQ(browser->tab_strip_model()->count() - before,
              2 * platform_added);
  }
}

}  // namespace
