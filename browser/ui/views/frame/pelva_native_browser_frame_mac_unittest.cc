/*
 * Checks the native frame in windows made by the installed factories: which close-tab commands
 * leave a pinned tab open, and what the mute item's validation reports. The parameterised tests
 * take a table of conditions with the expected outcome, and the single tests cover the feature
 * being off, a window without tabs and a browser view that is already gone. Closing is judged by
 * the number of tabs left once pending tasks have run.
 */
#include "browser/ui/views/frame/pelva_native_browser_frame_mac.h"

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/views/frame/test/system_window_test_base.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"

namespace {

constexpr auto kCurrentTab = WindowOpenDisposition::CURRENT_TAB;
const char kPage[] = "https://p.example/";
const char kOther[] = "https://other.example/";

using ValidateResult = remote_cocoa::mojom::ValidateUserInterfaceItemResult;

class PelvaNativeBrowserFrameMacTest : public SystemWindowTestBase {
 protected:
  // A window of the system's, with the shared-pinned-tab preference set.
  Browser* AddWindowSharingPinnedTabs(bool shared) {
    // Written on each call, so no test depends on the preference's default.
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, shared);
    return AddWindow();
  }
  static BrowserFrame* FrameOf(Browser* browser) {
    return ViewOf(browser)->frame();
  }
  // Typed as the platform's class; virtual dispatch takes the calls to the overrides under test.
  static BrowserFrameMac* NativeFrameOf(Browser* browser) {
    return FrameOf(browser)->native_browser_frame();
  }
};

TEST_F(PelvaNativeBrowserFrameMacTest, TheFrameFactoryMakesTheSystemsFrame) {
  Browser* browser = AddWindowSharingPinnedTabs(true);
  // The cast gives null if the installed factory was bypassed and the platform's own native frame
  // was made.
  EXPECT_NE(dynamic_cast<PelvaNativeBrowserFrameMac*>(NativeFrameOf(browser)),
            nullptr);
}

struct CloseTabCase {
  bool shared;
  bool before_first_responder;
  bool pinned;
  bool stays_open;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const CloseTabCase& c) {
  return out << "shared " << c.shared << ", before first responder "
             << c.before_first_responder << ", pinned " << c.pinned;
}

class CloseTabKeyTest : public PelvaNativeBrowserFrameMacTest,
                        public testing::WithParamInterface<CloseTabCase> {};

TEST_P(CloseTabKeyTest, LeavesOnlyAnActivePinnedTabOpen) {
  const CloseTabCase& c = GetParam();
  Browser* browser = AddWindowSharingPinnedTabs(c.shared);
  AddTab(browser, kOther);
  // Added last so that it is the active tab, the one that the close command acts on.
  AddTab(browser, kPage, c.pinned);
  // True is expected in every row, for a key that is swallowed as well as for a close that runs,
  // so only the tab count tells them apart.
  EXPECT_TRUE(NativeFrameOf(browser)->ExecuteCommand(
      IDC_CLOSE_TAB, kCurrentTab, c.before_first_responder));
  // Lets tasks posted by the close finish before the tabs are counted.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(browser->tab_strip_model()->count(), c.stays_open ? 2 : 1);
}

// Each row after the first turns off exactly one of its three conditions, and that alone is enough
// for the tab to close: 2 tabs become 1.
INSTANTIATE_TEST_SUITE_P(
    All,
    CloseTabKeyTest,
    testing::Values(
        // The key equivalent, before the first responder: the tab stays.
        CloseTabCase{true, true, true, true},
        // Chosen from the menu.
        CloseTabCase{true, false, true, false},
        CloseTabCase{false, true, true, false},
        CloseTabCase{true, true, false, false}));

// The preference is on here, so this shows that the preference alone does not keep the tab open.
TEST_F(PelvaNativeBrowserFrameMacTest, WithTheFeatureOffThePinnedTabCloses) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(tabs::features::kPelvaSharedPinnedTabs);
  Browser* browser = AddWindowSharingPinnedTabs(true);
  AddTab(browser, kOther);
  AddTab(browser, kPage, /*pinned=*/true);
  EXPECT_TRUE(NativeFrameOf(browser)->ExecuteCommand(IDC_CLOSE_TAB, kCurrentTab,
                                                     true));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(browser->tab_strip_model()->count(), 1);
}

TEST_F(PelvaNativeBrowserFrameMacTest, NoActiveTabIsNotAPinnedOne) {
  // No tab at all: index -1 lies below the pinned count 0, yet the key goes
  // to the platform, which refuses the command it has disabled.
  Browser* browser = AddWindowSharingPinnedTabs(true);
  // Disabled so that the platform answers false, which differs from the true that a swallowed key
  // would give.
  browser->command_controller()->UpdateCommandEnabled(IDC_CLOSE_TAB, false);
  EXPECT_FALSE(NativeFrameOf(browser)->ExecuteCommand(IDC_CLOSE_TAB,
                                                      kCurrentTab, true));
}

struct MuteItemCase {
  bool enabled;
  bool has_tab;
  bool muted;
  ValidateResult expected;
};

std::ostream& operator<<(std::ostream& out, const MuteItemCase& c) {
  return out << "enabled " << c.enabled << ", tab " << c.has_tab
             << ", muted " << c.muted;
}

class MuteItemTest : public PelvaNativeBrowserFrameMacTest,
                     public testing::WithParamInterface<MuteItemCase> {};

// The command is enabled or disabled by hand after the tab is added, so the outcome does not hang
// on the state the controller chose itself.
TEST_P(MuteItemTest, ShowsTheActiveTabsMuteStateWhileEnabled) {
  const MuteItemCase& c = GetParam();
  Browser* browser = AddWindowSharingPinnedTabs(true);
  // Without this step the window has no active tab, which is the third row's case.
  if (c.has_tab) {
    AddTab(browser, kPage)->SetAudioMuted(c.muted);
  }
  browser->command_controller()->UpdateCommandEnabled(
      IDC_TOGGLE_ACTIVE_TAB_MUTE, c.enabled);
  ValidateResult result;
  NativeFrameOf(browser)->ValidateUserInterfaceItem(IDC_TOGGLE_ACTIVE_TAB_MUTE,
                                                    &result);
  EXPECT_EQ(result.enable, c.expected.enable);
  EXPECT_EQ(result.set_toggle_state, c.expected.set_toggle_state);
  EXPECT_EQ(result.new_toggle_state, c.expected.new_toggle_state);
}

// The expected values are `enable`, `set_toggle_state` and `new_toggle_state`, in that order. The
// third row has no tab, so the item has a toggle state but is unchecked.
INSTANTIATE_TEST_SUITE_P(
    All,
    MuteItemTest,
    testing::Values(MuteItemCase{true, true, true, {true, true, true}},
                    MuteItemCase{true, true, false, {true, true, false}},
                    MuteItemCase{true, false, false, {true, true, false}},
                    // Disabled: no check mark.
                    MuteItemCase{false, true, true, {false, false, false}}));

// The active tab is both pinned and muted, so either override would show its effect if it still
// used the view.
TEST_F(PelvaNativeBrowserFrameMacTest, WithTheViewGoneOnlyThePlatformRuns) {
  Browser* browser = AddWindowSharingPinnedTabs(true);
  AddTab(browser, kOther);
  AddTab(browser, kPage, /*pinned=*/true)->SetAudioMuted(true);
  // A second view, apart from the window's own, can be destroyed while the browser and its tabs
  // live on.
  auto view = std::make_unique<BrowserView>(browser);
  PelvaNativeBrowserFrameMac native_frame(FrameOf(browser), view.get());
  // Runs OnViewIsDeleting, which clears the native frame's pointer.
  view.reset();

  ValidateResult result;
  native_frame.ValidateUserInterfaceItem(IDC_TOGGLE_ACTIVE_TAB_MUTE, &result);
  EXPECT_TRUE(result.enable);
  EXPECT_FALSE(result.set_toggle_state);
  EXPECT_TRUE(native_frame.ExecuteCommand(IDC_CLOSE_TAB, kCurrentTab, true));
  task_environment_.RunUntilIdle();
  // The pinned tab closed although sharing is on and the key came before the first responder: one
  // of two tabs is left.
  EXPECT_EQ(browser->tab_strip_model()->count(), 1);
}

}  // namespace
