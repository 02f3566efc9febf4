/*
 * Builds browser windows through a replaceable window factory and checks how the browser view
 * handles keys, close requests, tab cycling, the bookmark star, the omnibox selection, bubbles and
 * hit tests. SetUp() installs MakeViewWindow() as that factory, and Window() opens a browser with
 * tabs and returns the view the factory made for it. Two file-level flags pick the kind of window;
 * they are read while a window is being made, so a test sets them before it calls Window(). Tests
 * that open a window per round of a loop delete its browser themselves, and the rest leave that to
 * TearDown(). Much of the closing work is posted, so tests run the pending tasks before they ask
 * whether something has gone.
 */
#include "browser/ui/views/frame/pelva_browser_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/run_loop.h"
#include "base/test/metrics/user_action_tester.h"
#include "base/test/scoped_feature_list.h"
#include "browser/pelva_browser_hooks.h"
#include "browser/ui/commands/accelerator_parsing.h"
#include "browser/ui/commands/accelerator_service.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/pelva_tab_strip_model.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/bookmarks/pelva_bookmark_bar_view.h"
#include "browser/ui/views/bookmarks/saved_tab_groups/pelva_saved_tab_group_button.h"
#include "browser/ui/views/frame/tab_cycle_event_handler.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "ui/base/clipboard/clipboard.h"
#include "browser/ui/views/infobars/pelva_infobar_container_view.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_host_view.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"
#include "browser/ui/views/profiles/pelva_incognito_menu_view.h"
#include "chrome/browser/ui/views/profiles/profile_menu_coordinator.h"
#include "browser/ui/views/toolbar/bookmark_button.h"
#include "browser/ui/views/toolbar/pelva_toolbar_view.h"
#include "browser/ui/views/update_recommended_dialog.h"
#include "browser/ui/webui/pelva_web_ui_configs.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/saved_tab_groups/saved_tab_group_model_factory.h"
#include "chrome/browser/ui/tabs/tab_group_theme.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"
#include "chrome/browser/ui/bookmarks/bookmark_tab_helper.h"
#include "chrome/browser/ui/cocoa/main_menu_builder.h"
#include "chrome/browser/ui/browser_commands.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/unload_controller.h"
#include "chrome/browser/ui/views/bubble/webui_bubble_manager.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "chrome/browser/ui/views/toolbar/toolbar_view.h"
#include "chrome/common/chrome_switches.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/saved_tab_groups/saved_tab_group_model.h"
#include "content/public/browser/web_contents.h"
#include "mac/test/scoped_main_menu.h"
#include "ui/base/hit_test.h"
#include "ui/color/color_provider.h"
#include "ui/events/event.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"
#include "ui/views/window/dialog_delegate.h"

namespace {

using commands::AcceleratorFromString;

// The system's view in a platform frame; the frame of a window made while
// this is set has no native window.
bool g_no_native_window = false;
// Windows made while this is set have the platform's toolbar, without the
// system's location bar, actions and bookmark button.
bool g_platform_toolbar = false;

// Replaces nothing but the toolbar, so code that reaches for the location bar, the actions or the
// bookmark button runs in the real view and has to cope with their absence.
class ViewWithPlatformToolbar : public PelvaBrowserView {
 public:
  using PelvaBrowserView::PelvaBrowserView;

 protected:
  // A virtual call made from the base class's constructor would not reach this override, so the
  // toolbar has to be created after construction.
  std::unique_ptr<ToolbarView> CreateToolbar() override {
    return std::make_unique<ToolbarView>(browser(), this);
  }
};

// Matches the signature Browser::SetWindowFactory() takes. The two unnamed flags have no effect on
// the window made here.
std::unique_ptr<BrowserWindow> MakeViewWindow(Browser* browser,
                                              bool /*user_gesture*/,
                                              bool /*in_tab_dragging*/) {
  // The two branches have different pointer types; the derived one converts, so the variable is a
  // pointer to PelvaBrowserView in both cases.
  auto view = g_platform_toolbar
                  ? std::make_unique<ViewWithPlatformToolbar>(browser)
                  : std::make_unique<PelvaBrowserView>(browser);
  // The frame gets a plain pointer to the view, while the view is handed ownership of the frame
  // below.
  auto frame = std::make_unique<BrowserFrame>(view.get());
  // This has to happen before the move into InitFrame(), which leaves the local pointer null.
  if (g_no_native_window) {
    frame->set_native_window_absent_for_testing();
  }
  view->InitFrame(std::move(frame));
  // The frame is reached through the view now that the local pointer has been moved from. A fixed
  // size keeps the layout independent of the screen.
  view->frame()->SetBounds(gfx::Rect(0, 0, 1000, 700));
  return view;
}

class PelvaBrowserViewTest : public BrowserWindowTestBase {
 protected:
  // The flags are cleared here, at the start, so a value left by an earlier test, even one that
  // stopped at a failed assertion, cannot shape this test's windows.
  void SetUp() override {
    // Before the profile, which registers its preferences.
    commands::AcceleratorServiceFactory::GetInstance();
    BrowserWindowTestBase::SetUp();
    g_no_native_window = false;
    g_platform_toolbar = false;
    Browser::SetWindowFactory(&MakeViewWindow);
  }
  // The base class closes the remaining windows first. The factory is process-wide, so it is then
  // taken out to keep this file's function from serving other tests.
  void TearDown() override {
    BrowserWindowTestBase::TearDown();
    Browser::SetWindowFactory(nullptr);
  }

  // Opens a window and fills it with tabs. Passing 0 leaves the strip empty, for tests that add
  // their own tabs or need none. The cast at the end holds because the installed factory makes a
  // PelvaBrowserView or its subclass.
  PelvaBrowserView* Window(int tabs,
                           Browser::Type type = Browser::TYPE_NORMAL,
                           Profile* profile = nullptr) {
    Browser* browser = AddWindow(type, profile);
    // With 3 tabs the addresses end in 0, 1 and 2, and the tab added last is the active one.
    for (int i = 0; i < tabs; ++i) {
      AddTab(browser, "https://a.example/" + std::to_string(i));
    }
    return static_cast<PelvaBrowserView*>(browser->window());
  }

  static int TabCount(PelvaBrowserView* view) {
    return view->browser()->tab_strip_model()->count();
  }

  // True when a target took the key.
  static bool Press(PelvaBrowserView* view, const std::string& key) {
    const ui::Accelerator accelerator = AcceleratorFromString(key);
    // The key enters at the widget, as a typed key would, so the registration and the command
    // behind it are both exercised.
    ui::KeyEvent event(ui::EventType::kKeyPressed, accelerator.key_code(),
                       accelerator.modifiers());
    view->GetWidget()->OnKeyEvent(&event);
    // The event is a local object, and dispatch leaves its mark on it; a key nobody took comes
    // back unhandled.
    return event.handled();
  }

  // Asks the focus manager without running the command, so a key can be checked without opening or
  // closing a tab.
  static bool Registered(PelvaBrowserView* view, const std::string& key) {
    return view->GetFocusManager()->IsAcceleratorRegistered(
        AcceleratorFromString(key));
  }

  // This is the service of the fixture's own profile. A test that builds another profile has to
  // ask the factory for that one itself.
  commands::AcceleratorService* Service() {
    return commands::AcceleratorServiceFactory::GetForProfile(profile_.get());
  }

  // As members, these exist before SetUp() and until after TearDown(), so they cover the whole
  // life of the windows.
  ScopedShippedStrings strings_;
  // Its key equivalents are the menu's, never the window's.
  mac::test::ScopedMainMenu main_menu_{chrome::BuildMainMenu()};
};

// The same ids go into the service's assignments and come back from the view's accelerator lookup.
constexpr int kNewTab = 34014;
constexpr int kCloseTab = 34015;
constexpr int kReload = 33002;

// The window is opened once and the service is changed under it, so each step checks that an open
// window updates its keys without being rebuilt.
TEST_F(PelvaBrowserViewTest, ServiceKeysFollowEachChange) {
  PelvaBrowserView* view = Window(1);
  // The service's keys, less the main menu's.
  EXPECT_EQ(view->FindCommandIdForAccelerator(
                AcceleratorFromString("Command+KeyR")),
            kReload);
  EXPECT_TRUE(Registered(view, "Command+KeyR"));
  EXPECT_FALSE(Registered(view, "Command+KeyT")) << "a main-menu key";
  EXPECT_FALSE(Press(view, "Command+KeyT"));

  // The window already exists at this point, so the new key can work only if the view hears of the
  // change.
  Service()->AssignAccelerator(kCloseTab, "Control+KeyK");
  AddTab(view->browser(), "https://b.example/");
  EXPECT_TRUE(Press(view, "Control+KeyK"));
  // The added page made two tabs, and the key closed one of them.
  EXPECT_EQ(TabCount(view), 1);

  // Moved to another command, the key runs that one.
  Service()->AssignAccelerator(kNewTab, "Control+KeyK");
  EXPECT_EQ(view->FindCommandIdForAccelerator(
                AcceleratorFromString("Control+KeyK")),
            kNewTab);
  EXPECT_TRUE(Press(view, "Control+KeyK"));
  // One tab was left, and the same key now opens a second instead of closing it.
  EXPECT_EQ(TabCount(view), 2);

  // Taken away, it stops; the other commands keep theirs.
  Service()->UnassignAccelerator(kNewTab, "Control+KeyK");
  EXPECT_FALSE(Registered(view, "Control+KeyK"));
  EXPECT_FALSE(Press(view, "Control+KeyK"));
  // Still two tabs: neither the old close command nor the later new-tab command ran.
  EXPECT_EQ(TabCount(view), 2);
  // An untouched key is checked again, since dropping the whole table on a change would also have
  // made the removed key stop.
  EXPECT_TRUE(Registered(view, "Command+KeyR"));
  EXPECT_EQ(view->FindCommandIdForAccelerator(
                AcceleratorFromString("Command+KeyR")),
            kReload);
}

// Covers two ways for a view to do without the service: the feature is switched off, or the
// factory yields a null service. In both the platform's own table supplies the keys, and later
// assignments must not reach the window.
TEST_F(PelvaBrowserViewTest, PlatformTableWithoutTheServiceAndChangesIgnored) {
  enum class Without { kFeature, kService };
  for (Without without : {Without::kFeature, Without::kService}) {
    SCOPED_TRACE(without == Without::kFeature ? "feature off" : "no service");
    // Declared before the profile, so it is destroyed after it, and the feature state still holds
    // while the profile goes.
    base::test::ScopedFeatureList features;
    std::unique_ptr<TestingProfile> profile = TestingProfile::Builder().Build();
    if (without == Without::kFeature) {
      features.InitAndDisableFeature(commands::features::kPelvaCommands);
    } else {
      // The factory is replaced before the window opens, so the view finds null from the start.
      commands::AcceleratorServiceFactory::GetInstance()->SetTestingFactory(
          profile.get(), base::BindRepeating([](content::BrowserContext*) {
            return std::unique_ptr<KeyedService>();
          }));
    }
    PelvaBrowserView* view =
        Window(1, Browser::TYPE_NORMAL, profile.get());
    // The platform's table has the new-tab key.
    EXPECT_TRUE(Press(view, "Command+KeyT"));
    // In a window that uses the service this key is left to the main menu and goes unhandled. Here
    // it opens a second tab.
    EXPECT_EQ(TabCount(view), 2);
    // In the round with the null service there is nothing to assign to and the block is skipped.
    // If a service does exist with the feature off, its change has to pass the window by.
    if (commands::AcceleratorService* service =
            commands::AcceleratorServiceFactory::GetForProfile(
                profile.get())) {
      service->AssignAccelerator(kNewTab, "Control+KeyK");
    }
    EXPECT_FALSE(Registered(view, "Control+KeyK"));
    // The window uses this round's profile, which is destroyed at the end of the loop body, so the
    // browser has to go first.
    delete view->browser();
  }
}

// Checks which commands get a key while the process runs in forced app mode, for a normal window
// and a popup side by side.
TEST_F(PelvaBrowserViewTest, ForcedAppModeGivesDisallowedCommandsNoKey) {
  Service()->AssignAccelerator(kCloseTab, "Control+KeyK");
  // The switch sits on the process's command line and is needed only while the two windows are
  // made. It is taken off before the checks, so a failing check cannot leave it on for later
  // tests.
  base::CommandLine::ForCurrentProcess()->AppendSwitch(switches::kForceAppMode);
  PelvaBrowserView* normal = Window(1);
  PelvaBrowserView* popup = Window(1, Browser::TYPE_POPUP);
  base::CommandLine::ForCurrentProcess()->RemoveSwitch(switches::kForceAppMode);

  // The close-tab key shows that the window type matters: the same assignment is registered in the
  // popup and not in the normal window.
  const struct {
    PelvaBrowserView* view;
    const char* key;
    bool registered;
  } kCases[] = {
      {normal, "Command+KeyR", true},         // reload: allowed
      {normal, "Control+Tab", false},         // next tab: not allowed
      {normal, "Control+KeyK", false},        // close tab: popups only
      {popup, "Control+KeyK", true},
      {popup, "Control+Tab", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Registered(c.view, c.key), c.registered)
        << c.key << (c.view == popup ? " in a popup" : "");
  }
}

// The first row has the feature, the preference and the pinned state all on, and the tab stays.
// Each later row turns one of the three off and the tab closes, which shows that all three are
// needed.
TEST_F(PelvaBrowserViewTest, CloseTabKeyKeepsASharedPinnedTabOpen) {
  const struct {
    const char* name;
    bool feature;
    bool pref;
    bool pinned;
    bool closes;
  } kCases[] = {
      {"pinned, shared", true, true, true, false},
      {"unpinned", true, true, false, true},
      {"preference off", true, false, true, true},
      {"feature off", false, true, true, true},
  };
  Service()->AssignAccelerator(kCloseTab, "Control+KeyK");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Scoped to the loop body, so one row's feature state is undone before the next row sets its
    // own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(tabs::features::kPelvaSharedPinnedTabs,
                                  c.feature);
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, c.pref);
    // The window starts empty because the first tab has to be added with the row's pinned state.
    PelvaBrowserView* view = Window(0);
    AddTab(view->browser(), "https://p.example/", c.pinned);
    AddTab(view->browser(), "https://q.example/");
    // The tab added last is active, so the one under test is selected by hand before the key is
    // pressed.
    view->browser()->tab_strip_model()->ActivateTabAt(0);
    // The key counts as handled even in the row where the tab stays, so it is not passed on as an
    // unused key.
    EXPECT_TRUE(Press(view, "Control+KeyK"));
    // Two tabs were added: one remains if the command closed the active tab, and two if it was
    // held back.
    EXPECT_EQ(TabCount(view), c.closes ? 1 : 2);
    delete view->browser();
  }
}

class PelvaBrowserViewClosingTest : public PelvaBrowserViewTest {
 protected:
  // The closing question is a child widget of the window's frame, so counting the children tells
  // whether it has been asked, and how often.
  static std::vector<views::Widget*> Dialogs(PelvaBrowserView* view) {
    return view->frame()->GetChildWidgets();
  }
  // Returns false, and answers nothing, unless exactly one dialog is open. Callers assert on the
  // result so that a missing or doubled question stops the test.
  static bool Answer(PelvaBrowserView* view, bool close) {
    std::vector<views::Widget*> dialogs = Dialogs(view);
    if (dialogs.size() != 1) {
      return false;
    }
    // The cast is unchecked and relies on the sole child widget being the question itself.
    auto* dialog = static_cast<views::DialogDelegateView*>(
        dialogs[0]->GetContentsView());
    close ? dialog->Accept() : dialog->Cancel();
    return true;
  }
};

TEST_F(PelvaBrowserViewClosingTest, AsksOnceAndClosesOnAccept) {
  profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm, true);
  PelvaBrowserView* view = Window(3);
  // Accepting ends in the browser's destruction. The weak pointer can still be asked afterwards,
  // when the view pointer must no longer be used.
  base::WeakPtr<Browser> browser = view->browser()->AsWeakPtr();
  base::UserActionTester actions;
  // The request is refused for now even though the user may yet agree; the window closes later,
  // from the dialog's answer.
  EXPECT_EQ(view->OnWindowCloseRequested(),
            views::CloseRequestResult::kCannotClose);
  EXPECT_EQ(Dialogs(view).size(), 1u);
  EXPECT_EQ(view->OnWindowCloseRequested(),
            views::CloseRequestResult::kCannotClose);
  EXPECT_EQ(Dialogs(view).size(), 1u) << "no second question";
  EXPECT_EQ(TabCount(view), 3);

  ASSERT_TRUE(Answer(view, /*close=*/true));
  // Counted after two requests and one answer, so the action is recorded once for the close and
  // not once per request.
  EXPECT_EQ(actions.GetActionCount("CloseWindow"), 1);
  // The close finishes in posted tasks, so the weak pointer is checked only after they have run.
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(browser);
}

// A cancelled question must leave no trace: the window keeps its three tabs, and the next close
// request is treated like a first one.
TEST_F(PelvaBrowserViewClosingTest, CancelKeepsTheWindowAndAsksNextTime) {
  profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm, true);
  PelvaBrowserView* view = Window(3);
  view->Close();
  ASSERT_TRUE(Answer(view, /*close=*/false));
  task_environment_.RunUntilIdle();
  // Both marks have to be back to false. The question is no longer pending and the close was not
  // confirmed, so the next Close() asks afresh.
  EXPECT_FALSE(view->closing_confirm_pending());
  EXPECT_FALSE(view->browser()->unload_controller()->close_confirmed());
  EXPECT_EQ(TabCount(view), 3);
  view->Close();
  EXPECT_EQ(Dialogs(view).size(), 1u);
  EXPECT_TRUE(view->closing_confirm_pending());
}

TEST_F(PelvaBrowserViewClosingTest, AnswerAfterTheViewWentIsDropped) {
  profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm, true);
  PelvaBrowserView* view = Window(3);
  view->Close();
  // Without an open dialog the deletion below would test nothing, so the test stops here if none
  // came up.
  ASSERT_EQ(Dialogs(view).size(), 1u);
  // The frame's going closes the dialog, which answers a view already gone.
  delete view->browser();
  // There is nothing left to compare. The test passes if the late answer runs here without
  // touching the destroyed view.
  task_environment_.RunUntilIdle();
}

// The preference is on, as in the tests above, but the window has one tab instead of three, and
// that is enough for it to close without a question.
TEST_F(PelvaBrowserViewClosingTest, WindowThatDoesNotAskClosesAtOnce) {
  profile_->GetPrefs()->SetBoolean(kEnableWindowClosingConfirm, true);
  PelvaBrowserView* view = Window(1);
  base::WeakPtr<Browser> browser = view->browser()->AsWeakPtr();
  view->Close();
  EXPECT_TRUE(Dialogs(view).empty());
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(browser);
}

class PelvaBrowserViewTabCycleTest : public PelvaBrowserViewTest {
 protected:
  // A window of three tabs in a cycle.
  PelvaBrowserView* Cycling() {
    // The preference is set before the tab is selected, because selecting the next tab is what
    // starts a cycle.
    profile_->GetPrefs()->SetBoolean(kMRUCyclingEnabled, true);
    PelvaBrowserView* view = Window(3);
    view->frame()->Show();
    view->browser()->tab_strip_model()->SelectNextTab();
    return view;
  }
  // Takes the event type and flags directly, so a test can send key releases, which Press()
  // cannot.
  static void SendKey(PelvaBrowserView* view,
                      ui::EventType type,
                      ui::KeyboardCode key_code,
                      int flags) {
    ui::KeyEvent key(type, key_code, flags);
    view->GetWidget()->OnKeyEvent(&key);
  }
  // Asks the tab strip model, which holds indices while a cycle runs. The view's handler is
  // checked separately, so a test can tell when the two disagree.
  static bool CycleRuns(PelvaBrowserView* view) {
    return !static_cast<PelvaTabStripModel*>(
                view->browser()->tab_strip_model())
                ->mru_cycle_indices()
                .empty();
  }
};

// Each row starts its own cycle and performs one step. Whether the cycle ended is then read from
// both the view and the model, which must agree.
TEST_F(PelvaBrowserViewTabCycleTest, WhatEndsTheCycleAndWhatDoesNot) {
  using Step = void (*)(PelvaBrowserView*);
  const struct {
    const char* name;
    Step step;
    bool ends;
  } kCases[] = {
      {"Control released",
       [](PelvaBrowserView* v) {
         // No flags are set, because Control is already up when its release arrives.
         SendKey(v, ui::EventType::kKeyReleased, ui::VKEY_CONTROL, ui::EF_NONE);
       },
       true},
      {"a click",
       [](PelvaBrowserView* v) {
         ui::MouseEvent click(ui::EventType::kMousePressed, gfx::Point(5, 5),
                              ui::EF_NONE);
         v->GetWidget()->OnMouseEvent(&click);
       },
       true},
      {"deactivation", [](PelvaBrowserView* v) { v->frame()->Deactivate(); },
       true},
      {"closing", [](PelvaBrowserView* v) { v->frame()->Close(); }, true},
      {"a tab opened",
       [](PelvaBrowserView* v) {
         // The last argument opens the tab in the background, so the cycle ends because the strip
         // changed and not because another tab was activated.
         chrome::AddTabAt(v->browser(), GURL("https://n.example/"), -1, false);
       },
       true},
      {"a tab closed",
       [](PelvaBrowserView* v) {
         // Index 2 is the last of the window's three tabs.
         v->browser()->tab_strip_model()->CloseWebContentsAt(2, CLOSE_NONE);
       },
       true},
      {"another key released",
       [](PelvaBrowserView* v) {
         // The Tab key comes up while Control is still held, which happens between two steps of
         // one cycle and so must not end it.
         SendKey(v, ui::EventType::kKeyReleased, ui::VKEY_TAB,
                 ui::EF_CONTROL_DOWN);
       },
       false},
      {"Control pressed",
       [](PelvaBrowserView* v) {
         SendKey(v, ui::EventType::kKeyPressed, ui::VKEY_CONTROL,
                 ui::EF_CONTROL_DOWN);
       },
       false},
      {"another tab selected",
       [](PelvaBrowserView* v) {
         // Selecting the next tab is how the cycle moves on, the same call that started it.
         v->browser()->tab_strip_model()->SelectNextTab();
       },
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    PelvaBrowserView* view = Cycling();
    // These assertions establish a running cycle first. Otherwise the rows that expect an end
    // would pass with a cycle that never began.
    ASSERT_TRUE(view->tab_cycle_handler());
    ASSERT_TRUE(view->tab_cycle_handler()->has_monitor());
    ASSERT_TRUE(CycleRuns(view));
    c.step(view);
    EXPECT_EQ(!view->tab_cycle_handler(), c.ends);
    EXPECT_EQ(!CycleRuns(view), c.ends);
    // The browser is deleted before the pending tasks run. After the closing row, those tasks
    // could destroy the window first and leave the view pointer dangling.
    delete view->browser();
    task_environment_.RunUntilIdle();
  }
}

TEST_F(PelvaBrowserViewTabCycleTest, ActivationDoesNotEndIt) {
  PelvaBrowserView* view = Cycling();
  TabCycleEventHandler* handler = view->tab_cycle_handler();
  // The notice is sent to the handler directly. Only losing activation may end the cycle; gaining
  // it leaves the same handler in place.
  handler->OnWidgetActivationChanged(view->frame(), /*active=*/true);
  EXPECT_EQ(view->tab_cycle_handler(), handler);
  EXPECT_TRUE(CycleRuns(view));
}

TEST_F(PelvaBrowserViewTabCycleTest, WithoutNativeWindowDeactivationEndsIt) {
  // Set before Cycling(), since the frame takes this state when it is made.
  g_no_native_window = true;
  PelvaBrowserView* view = Cycling();
  TabCycleEventHandler* handler = view->tab_cycle_handler();
  ASSERT_TRUE(handler);
  // With no native window there is no event monitor, and the handler depends on watching the
  // widget instead. That makes deactivation its signal for the end.
  EXPECT_FALSE(handler->has_monitor());
  EXPECT_TRUE(view->frame()->HasObserver(handler));
  view->frame()->Deactivate();
  EXPECT_FALSE(view->tab_cycle_handler());
  EXPECT_FALSE(CycleRuns(view));
  // Only compared: the widget keeps no pointer to the gone handler.
  EXPECT_FALSE(view->frame()->HasObserver(handler));
}

// Runs once with the event monitor and once with the widget observer alone, because the handler
// has different things to undo in each case. Passing means that neither round crashes.
TEST_F(PelvaBrowserViewTabCycleTest, ViewDestroyedMidCycleEndsItOnce) {
  for (bool native_window : {true, false}) {
    SCOPED_TRACE(native_window ? "native window" : "no native window");
    g_no_native_window = !native_window;
    PelvaBrowserView* view = Cycling();
    ASSERT_TRUE(view->tab_cycle_handler());
    // The view's destruction destroys the handler, which must not destroy
    // itself again.
    delete view->browser();
    task_environment_.RunUntilIdle();
  }
}

TEST_F(PelvaBrowserViewTest, StarFollowsTheActiveTab) {
  PelvaBrowserView* view = Window(2);
  PelvaBookmarkButton* star =
      static_cast<PelvaToolbarView*>(view->toolbar())->bookmark_button();
  ASSERT_TRUE(star);
  TabStripModel* tabs = view->browser()->tab_strip_model();
  // The contents are looked up on each call, so after a replacement the same index gives the new
  // contents' helper.
  auto helper = [&](int index) {
    return BookmarkTabHelper::FromWebContents(tabs->GetWebContentsAt(index));
  };
  helper(0)->SetStarred(true);
  EXPECT_FALSE(star->active()) << "tab 1 is active";
  tabs->ActivateTabAt(0);
  EXPECT_TRUE(star->active());
  // The star is set and then cleared in the background tab. If the view listened to that tab, the
  // second change would have turned the button off.
  helper(1)->SetStarred(true);
  helper(1)->SetStarred(false);
  EXPECT_TRUE(star->active()) << "a background tab changes nothing";
  helper(0)->SetStarred(false);
  EXPECT_FALSE(star->active());

  // The active tab's contents replaced: the new one's state, observed.
  helper(0)->SetStarred(true);
  // The old contents are kept alive here so that their observer list can still be read. The new
  // ones start without a star, which the button has to show at once.
  std::unique_ptr<content::WebContents> old = tabs->ReplaceWebContentsAt(
      0, content::WebContents::Create(
             content::WebContents::CreateParams(profile_.get())));
  EXPECT_FALSE(star->active());
  EXPECT_FALSE(BookmarkTabHelper::FromWebContents(old.get())->HasObserver(view));

  // Detached, the active tab is no longer observed.
  tabs->ActivateTabAt(1);
  EXPECT_TRUE(helper(1)->HasObserver(view));
  // Ownership moves to the test, so the contents outlive their place in the strip and can be asked
  // whether the view let go of them.
  std::unique_ptr<content::WebContents> detached =
      tabs->DetachWebContentsAtForInsertion(1);
  EXPECT_FALSE(BookmarkTabHelper::FromWebContents(detached.get())
                   ->HasObserver(view));
}

// Each call here goes through the toolbar to a part that this toolbar lacks. The expected answers
// are an empty rectangle, false, or no effect.
TEST_F(PelvaBrowserViewTest, ToolbarChainWithPiecesMissing) {
  g_platform_toolbar = true;
  PelvaBrowserView* view = Window(1);
  // No bookmark button: the star has nowhere to show, and nothing breaks.
  BookmarkTabHelper::FromWebContents(
      view->browser()->tab_strip_model()->GetActiveWebContents())
      ->SetStarred(true);
  EXPECT_EQ(view->GetPalisarPanelWindowBounds(), gfx::Rect());
  EXPECT_FALSE(view->OmniboxSelectionIsUrl());
  // Returns nothing to compare; it only has to come back without reaching through the missing
  // part.
  view->CopyCleanLinkFromOmnibox();
  const size_t children = view->children().size();
  EXPECT_FALSE(view->ShowPalisarHelpBubble("Palisar"));
  EXPECT_EQ(view->children().size(), children) << "no bubble host made";
}

TEST_F(PelvaBrowserViewTest, OmniboxSelectionIsUrlAndItsCleanCopy) {
  // Gives the profile a sanitizer with a single rule, which drops utm_source from any address. The
  // expected copy therefore depends on this rule alone.
  url_sanitizer::URLSanitizerServiceFactory::GetInstance()
      ->SetTestingFactoryAndUse(
          profile_.get(), base::BindRepeating([](content::BrowserContext*) {
            auto service =
                std::make_unique<url_sanitizer::URLSanitizerService>();
            service->ApplyConfig(url_sanitizer::ParseURLSanitizerConfig(
                {R"([{"include": ["*://*/*"], "params": ["utm_source"]}])",
                 "{}"}));
            return std::unique_ptr<KeyedService>(std::move(service));
          }));
  // Clears the thread's clipboard before the test, and again at its end, so text cannot pass
  // between tests.
  ui::Clipboard::DestroyClipboardForCurrentThread();
  PelvaBrowserView* view = Window(1);
  Activate(view->browser());
  OmniboxViewViews* omnibox = view->toolbar()->location_bar()->omnibox_view();
  ASSERT_TRUE(omnibox->IsA(PelvaOmniboxViewViews::MetaData()));
  omnibox->SetText(u"https://example.com/?utm_source=x&id=5");
  omnibox->SelectAll(false);

  // The whole address is selected already, so it is the missing focus alone that makes the answer
  // false.
  EXPECT_FALSE(view->OmniboxSelectionIsUrl()) << "the omnibox has no focus";
  omnibox->model()->SetFocusState(OMNIBOX_FOCUS_VISIBLE);
  EXPECT_TRUE(view->OmniboxSelectionIsUrl());
  view->CopyCleanLinkFromOmnibox();
  std::u16string copied;
  ui::Clipboard::GetForCurrentThread()->ReadText(
      ui::ClipboardBuffer::kCopyPaste, nullptr, &copied);
  // The query had utm_source=x and id=5. The listed parameter is gone, and the other one stays
  // with the question mark in front of it.
  EXPECT_EQ(copied, u"https://example.com/?id=5");

  omnibox->SetText(u"two words");
  omnibox->SelectAll(false);
  EXPECT_FALSE(view->OmniboxSelectionIsUrl());
  view->CopyCleanLinkFromOmnibox();
  ui::Clipboard::GetForCurrentThread()->ReadText(
      ui::ClipboardBuffer::kCopyPaste, nullptr, &copied);
  // The clipboard is read again, so this shows that the earlier link is still there and that a
  // selection that is no address did not overwrite it.
  EXPECT_EQ(copied, u"https://example.com/?id=5") << "nothing copied";
  ui::Clipboard::DestroyClipboardForCurrentThread();
}

TEST_F(PelvaBrowserViewTest, PanelBoundsAreTheOpenBubblesScreenBounds) {
  PelvaBrowserView* view = Window(1);
  // The panel is a WebUI page, so the configurations are registered before the click that opens
  // it.
  pelva::RegisterPelvaWebUIConfigs();
  PelvaActionsContainer* actions =
      static_cast<PelvaLocationBarView*>(view->toolbar()->location_bar())
          ->actions_container();
  ASSERT_TRUE(actions);
  EXPECT_EQ(view->GetPalisarPanelWindowBounds(), gfx::Rect()) << "no panel";

  PelvaPalisarActionView* button = actions->palisar_action_view();
  button->NotifyClick(ui::Event());
  views::Widget* bubble = button->GetPanelBubbleManager()->GetBubbleWidget();
  ASSERT_TRUE(bubble);
  // The bubble is moved to a known place, so the result can be compared exactly and cannot match a
  // default position by chance.
  bubble->SetBounds(gfx::Rect(600, 40, 320, 480));
  EXPECT_EQ(view->GetPalisarPanelWindowBounds(), gfx::Rect(600, 40, 320, 480));

  // A second click on the same button closes the panel. The bounds are empty right away, before
  // the posted tasks below have run.
  button->NotifyClick(ui::Event());
  EXPECT_EQ(view->GetPalisarPanelWindowBounds(), gfx::Rect());
  base::RunLoop().RunUntilIdle();
}

TEST_F(PelvaBrowserViewTest, HelpBubbleOverThePalisarButton) {
  PelvaBrowserView* view = Window(2);
  PelvaActionsContainer* actions =
      static_cast<PelvaLocationBarView*>(view->toolbar()->location_bar())
          ->actions_container();
  ASSERT_TRUE(actions);
  PelvaPalisarActionView* button = actions->palisar_action_view();
  // Counted before the refused calls, so the later comparison shows that a refusal leaves no
  // half-made host among the view's children.
  const size_t children = view->children().size();
  button->SetVisible(false);
  EXPECT_FALSE(view->ShowPalisarHelpBubble("Palisar is on")) << "hidden";
  button->SetVisible(true);
  EXPECT_FALSE(view->ShowPalisarHelpBubble("")) << "nothing to say";
  EXPECT_EQ(view->children().size(), children) << "no host made";
  EXPECT_FALSE(view->help_bubble_host());

  ASSERT_TRUE(view->ShowPalisarHelpBubble("Palisar is on"));
  PelvaHelpBubbleHostView* host = view->help_bubble_host();
  ASSERT_TRUE(host);
  // Children added later are painted above earlier ones, so being last puts the host over the rest
  // of the window's contents.
  EXPECT_EQ(view->children().back().get(), host);
  EXPECT_EQ(host->tracked_element(), button);
  EXPECT_EQ(host->text(), "Palisar is on");
  EXPECT_FALSE(view->ShowPalisarHelpBubble("again")) << "one is open";

  // Another tab's page: the bubble goes.
  views::Widget* bubble = host->bubble_widget();
  view->browser()->tab_strip_model()->ActivateTabAt(0);
  // The widget is closed but not yet destroyed, so it may still be asked for its reason. After the
  // tasks have run only the host is used.
  EXPECT_TRUE(bubble->IsClosed());
  EXPECT_EQ(bubble->closed_reason(), views::Widget::ClosedReason::kLostFocus);
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(host->bubble_widget());
  EXPECT_TRUE(view->ShowPalisarHelpBubble("next"));
  // The same host serves the next bubble, so repeated use does not pile up children in the view.
  EXPECT_EQ(view->help_bubble_host(), host) << "the host is kept";
}

// The view answers from the frame's current state on each call, and dragging a single tab does not
// count, even in a window that has only one.
TEST_F(PelvaBrowserViewTest, DraggingAllTabsIsTheFramesDragKind) {
  PelvaBrowserView* view = Window(1);
  const struct {
    TabDragKind kind;
    bool all_tabs;
  } kCases[] = {{TabDragKind::kNone, false},
                {TabDragKind::kTab, false},
                {TabDragKind::kAllTabs, true}};
  for (const auto& c : kCases) {
    view->frame()->SetTabDragKind(c.kind);
    EXPECT_EQ(view->IsDraggingAllTabs(), c.all_tabs)
        << static_cast<int>(c.kind);
  }
}

TEST_F(PelvaBrowserViewTest, ToolbarIsAResizeBorderNearTheEdges) {
  // The border's arithmetic over a toolbar of the test's own parts.
  g_platform_toolbar = true;
  PelvaBrowserView* view = Window(1);
  ToolbarView* toolbar = view->toolbar();
  // The expected values below are worked out for this size, 1000 by 700, with the origin at the
  // corner.
  toolbar->SetBoundsRect(gfx::Rect(0, 0, 1000, 700));
  // Points that belong to neither the border nor the button fall through to this value, which
  // makes the inner limit of the border visible.
  toolbar->SetProperty(views::kHitTestComponentKey, HTCAPTION);
  views::View* button = toolbar->AddChildView(std::make_unique<views::View>());
  button->SetBoundsRect(gfx::Rect(0, 300, 40, 40));
  button->SetProperty(views::kHitTestComponentKey, HTCLIENT);

  // The border is 8 wide on each side. On the left x = 5 is inside and 8 is not; on the right it
  // begins at 1000 - 8 = 992, so 991 is caption. At the bottom it begins at 700 - 8 = 692. A point
  // in two strips at once, such as (5, 692), is a corner. The button covers x from 0 to 40 and y
  // from 300 to 340, so (2, 310) lies in the left strip too, and there the button wins.
  const struct {
    gfx::Point point;
    int expected;
  } kCases[] = {
      {{5, 5}, HTTOPLEFT},        {{5, 100}, HTLEFT},
      {{5, 692}, HTBOTTOMLEFT},   {{500, 7}, HTTOP},
      {{500, 692}, HTBOTTOM},     {{995, 5}, HTTOPRIGHT},
      {{992, 100}, HTRIGHT},      {{995, 695}, HTBOTTOMRIGHT},
      {{8, 8}, HTCAPTION},        {{991, 100}, HTCAPTION},
      {{2, 310}, HTCLIENT},  // a button at the edge
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(view->GetToolbarResizeHitTest(c.point), c.expected)
        << "at " << c.point;
  }
  // The same point gave the left edge above. A window that cannot be resized offers no border, so
  // the toolbar's own value shows through.
  view->SetCanResize(false);
  EXPECT_EQ(view->GetToolbarResizeHitTest({5, 100}), HTCAPTION);
  toolbar->SetVisible(false);
  EXPECT_EQ(view->GetToolbarResizeHitTest({5, 100}), HTNOWHERE);
}

TEST_F(PelvaBrowserViewTest, UpdateDialogIsTheSystems) {
  PelvaBrowserView* view = Window(1);
  view->ShowUpdateChromeDialog();
  std::vector<views::Widget*> dialogs = view->frame()->GetChildWidgets();
  ASSERT_EQ(dialogs.size(), 1u);
  // The cast is a checked one, so a dialog of another class gives null and fails the expectation.
  EXPECT_TRUE(
      dynamic_cast<UpdateRecommendedDialog*>(dialogs[0]->GetContentsView()));
}

TEST_F(PelvaBrowserViewTest, ToolbarInfoBarsAndBookmarksBarAreTheSystems) {
  PelvaBrowserView* view = Window(0);
  ASSERT_TRUE(view->toolbar());
  // Compares the exact class, so a subclass would fail here, while the IsA() checks below accept
  // one.
  EXPECT_EQ(view->toolbar()->GetClassMetaData(), PelvaToolbarView::MetaData());
  EXPECT_EQ(view->toolbar()->browser(), view->browser());
  EXPECT_EQ(view->toolbar()->browser_view(), view);
  EXPECT_TRUE(view->toolbar()->initialized());
  ASSERT_TRUE(view->infobar_container());
  EXPECT_TRUE(
      view->infobar_container()->IsA(PelvaInfoBarContainerView::MetaData()));
  EXPECT_EQ(view->infobar_container()->delegate(), view);
  ASSERT_TRUE(view->bookmark_bar());
  EXPECT_TRUE(view->bookmark_bar()->IsA(PelvaBookmarkBarView::MetaData()));
}

// The window goes with the menu still open: the menu goes with it and
// nothing is left behind (ASan).
TEST_F(PelvaBrowserViewTest, AvatarPressOpensTheMenuOverTheWindow) {
  // The window belongs to the off-the-record profile, which is why the avatar button is expected
  // to open the incognito menu.
  PelvaBrowserView* view = Window(1, Browser::TYPE_NORMAL,
                                  profile_->GetPrimaryOTRProfile(true));
  auto* avatar = static_cast<PelvaAvatarToolbarButton*>(
      view->toolbar()->GetAvatarToolbarButton());
  ASSERT_TRUE(avatar);
  avatar->NotifyClick(ui::Event(ui::EF_LEFT_MOUSE_BUTTON));
  ProfileMenuCoordinator* menu = avatar->menu_coordinator();
  ASSERT_TRUE(menu->IsShowing());
  EXPECT_EQ(menu->widget_for_testing()->parent(), view->GetWidget());
  EXPECT_TRUE(menu->GetProfileMenuViewBaseForTesting()->IsA(
      PelvaIncognitoMenuView::MetaData()));
  // Only the token is kept: asking after it never touches the widget.
  const gfx::NativeWindow menu_window =
      menu->widget_for_testing()->GetNativeWindow();
  // Shows that the lookup finds the widget while the menu is open. Without this, the failed lookup
  // at the end would prove nothing.
  ASSERT_EQ(views::Widget::GetWidgetForNativeWindow(menu_window),
            menu->widget_for_testing());
  delete view->browser();
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(views::Widget::GetWidgetForNativeWindow(menu_window));
}

TEST_F(PelvaBrowserViewTest, ClassMetadata) {
  PelvaBrowserView* view = Window(0);
  EXPECT_EQ(view->GetClassName(), "PelvaBrowserView");
  // Class metadata is compared by address, which names BrowserView as the direct parent and not
  // just as some ancestor.
  EXPECT_EQ(view->GetClassMetaData()->parent, BrowserView::MetaData());
  EXPECT_STREQ(view->GetClassMetaData()->file,
               "pelva/browser/ui/views/frame/pelva_browser_view");
}

// The bar makes the system's button for each saved group, in the system's
// look, and keeps them in step with the profile's groups.
class PelvaBrowserViewSavedGroupsTest : public PelvaBrowserViewTest {
 protected:
  // Outlives the windows, which TearDown() closes.
  ui::ColorProvider provider_;
};

TEST_F(PelvaBrowserViewSavedGroupsTest, SavedGroupsShowAsTheSystemsButtons) {
  tab_groups::SavedTabGroupModel* model =
      SavedTabGroupModelFactory::GetForProfile(profile_.get());
  tab_groups::SavedTabGroup trip(u"Trip", tab_groups::TabGroupColorId::kBlue);
  // The id is copied out before the group is moved into the model, after which the local object
  // should not be read.
  const base::Uuid trip_id = trip.saved_guid();
  model->Add(std::move(trip));
  // The window opens after the first group was saved, so the bar has to pick up existing groups.
  // The second group is added later and tests the live update.
  PelvaBrowserView* view = Window(0);
  view->GetWidget()->SetColorProvider(&provider_);
  // The colour id depends on whether the window is active, so the widget is asked instead of
  // assuming a state.
  const ui::ColorId blue = GetTabGroupBookmarkColorId(
      tab_groups::TabGroupColorId::kBlue, view->GetWidget()->IsActive());
  constexpr SkColor kBlue = SkColorSetARGB(0xFF, 0x10, 0x20, 0xC0);
  // Gives the id a known, opaque colour, so the tint and outline checked below differ from it in
  // alpha alone.
  provider_.AddMixer().Set(blue, kBlue);
  SavedTabGroupBar* bar = view->bookmark_bar()->saved_tab_groups_bar();
  // A saved group's button is in the window, tinted in the group's colour.
  auto button_of = [bar](const base::Uuid& id) {
    SavedTabGroupButton* button = bar->GetButton(id);
    EXPECT_TRUE(button && button->IsA(PelvaSavedTabGroupButton::MetaData()));
    EXPECT_TRUE(button && button->background());
    return button;
  };
  SavedTabGroupButton* trip_button = button_of(trip_id);
  ASSERT_TRUE(trip_button);
  EXPECT_EQ(trip_button->GetTextColorId(views::Button::STATE_NORMAL), blue);

  tab_groups::SavedTabGroup work(u"Work", tab_groups::TabGroupColorId::kBlue);
  const base::Uuid work_id = work.saved_guid();
  model->Add(std::move(work));
  SavedTabGroupButton* work_button = button_of(work_id);
  ASSERT_TRUE(work_button);
  // The order matters in this comparison: the button for the group saved first comes first.
  EXPECT_EQ(CollectSavedTabGroupButtons(*bar),
            (std::vector<views::View*>{trip_button, work_button}));
  auto* tint = dynamic_cast<const views::RoundedRectBackground*>(
      work_button->background());
  ASSERT_TRUE(tint);
  // Alpha 0x26 is 38 of 255, about 15 percent, over an unchanged blue.
  EXPECT_EQ(tint->color(), SkColorSetA(kBlue, 0x26));

  // Opening a group outlines its button in the room it had.
  const gfx::Size closed = work_button->GetPreferredSize();
  model->OnGroupOpenedInTabStrip(work_id,
                                 tab_groups::TabGroupId::GenerateNew());
  // The closed button already reserves room for the outline, so opening a group does not shift the
  // buttons beside it.
  EXPECT_EQ(work_button->GetPreferredSize(), closed);
  auto* padded =
      dynamic_cast<const views::PaddedBorder*>(work_button->GetBorder());
  ASSERT_TRUE(padded);
  auto* outline =
      dynamic_cast<const views::SolidRoundedRectBorder*>(padded->inner());
  ASSERT_TRUE(outline);
  // The outline is the same blue at alpha 0x99, which is 153 of 255 or 60 percent, so it stands
  // out from the fainter tint.
  EXPECT_EQ(outline->color(), SkColorSetA(kBlue, 0x99));

  model->Remove(trip_id);
  // The remaining entry is the same object as before, so removing one group does not rebuild the
  // others' buttons.
  EXPECT_EQ(CollectSavedTabGroupButtons(*bar),
            (std::vector<views::View*>{work_button}));
}

}  // namespace
