/*
 * Builds windows with actual browser views and checks what their strips do with tabs, hover cards,
 * widths, drags and the tab menu. One base fixture opens a window with three tabs; the drag
 * fixture adds the shared-pinned-tabs feature as a parameter, and the menu fixture adds a
 * right-click helper. Tests change a preference, a selection or a view's bounds, call the strip's
 * step that reads it and look at the result. Closing a tab takes effect at once in the model but
 * later in the container, so tests about the container finish the animation themselves.
 */
#include "browser/ui/views/tabs/pelva_tab_strip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/pelva_tab_menu_model.h"
#include "browser/ui/tabs/shared_contents_data.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/tabs/pelva_browser_tab_strip_controller.h"
#include "browser/ui/views/tabs/pelva_tab.h"
#include "browser/ui/views/tabs/pelva_tab_container.h"
#include "browser/ui/views/tabs/pelva_tab_context_menu_contents.h"
#include "browser/ui/views/tabs/pelva_tab_drag_controller.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/sessions/tab_restore_service_factory.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/tabs/tab_utils.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"
#include "chrome/browser/ui/views/frame/browser_view.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"
#include "chrome/browser/ui/views/tabs/tab_drag_controller.h"
#include "chrome/browser/ui/views/tabs/tab_hover_card_controller.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/animation/bounds_animator_observer.h"
#include "ui/views/border.h"
#include "ui/views/view_observer.h"

namespace {

using HoverCardUpdateType = TabSlotController::HoverCardUpdateType;

// Stands in the browser's window factory, so each window a test opens gets a BrowserView and with
// it a tab strip. The frame needs the view's address, so the view is made first and then given its
// frame.
std::unique_ptr<BrowserWindow> MakeViewWindow(Browser* browser,
                                              bool /*user_gesture*/,
                                              bool /*in_tab_dragging*/) {
  auto view = std::make_unique<BrowserView>(browser);
  view->InitFrame(std::make_unique<BrowserFrame>(view.get()));
  return view;
}

// Opens one window with three tabs on different pages, at indexes 0 to 2. The tests that need
// other preferences, profiles or window types open further windows beside it.
class PelvaTabStripTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // The platform's local state, with the preview switch.
    chrome::RegisterLocalState(
        browser_process_.testing_local_state()->registry());
    // The factory has to be in place before the first AddWindow(), because StripOf() casts the
    // window to BrowserView without a check.
    Browser::SetWindowFactory(&MakeViewWindow);
    browser_ = AddWindow();
    for (const char* url : {"https://a.example/", "https://b.example/",
                            "https://c.example/"}) {
      AddTab(browser_, url);
    }
  }
  void TearDown() override {
    BrowserWindowTestBase::TearDown();
    // The factory is global to Browser, so it is reset to keep it from reaching the tests that run
    // afterwards.
    Browser::SetWindowFactory(nullptr);
  }

  static PelvaTabStrip* StripOf(Browser* browser) {
    TabStrip* strip =
        static_cast<BrowserView*>(browser->window())->tabstrip();
    // The metadata check makes the cast sound and turns a strip of another type into null, which
    // the first test asserts against.
    return strip->IsA(PelvaTabStrip::MetaData())
               ? static_cast<PelvaTabStrip*>(strip)
               : nullptr;
  }
  PelvaTabStrip* strip() { return StripOf(browser_); }
  PelvaBrowserTabStripController* controller() {
    return static_cast<PelvaBrowserTabStripController*>(strip()->controller());
  }
  TabStripModel* model() { return browser_->tab_strip_model(); }

  void SetHoverMode(int mode) {
    profile_->GetPrefs()->SetInteger(kTabHoverMode, mode);
  }
  void SetPreviewSwitch(bool on) {
    browser_process_.testing_local_state()->SetBoolean(
        prefs::kHoverCardImagesEnabled, on);
  }

  // A profile of its own, destroyed after the windows.
  Profile* AddProfile() {
    extra_profiles_.push_back(TestingProfile::Builder().Build());
    return extra_profiles_.back().get();
  }

  TestingBrowserProcess browser_process_;
  // Members outlive TearDown(), which is why a profile kept here is still there while the base
  // fixture takes its windows down.
  std::vector<std::unique_ptr<TestingProfile>> extra_profiles_;
  Browser* browser_ = nullptr;
};

TEST_F(PelvaTabStripTest, WindowsBuildTheSystemsStripContainerAndTabs) {
  ASSERT_TRUE(strip());
  EXPECT_TRUE(strip()->tab_container()->IsA(PelvaTabContainer::MetaData()));
  EXPECT_TRUE(controller());
  ASSERT_EQ(strip()->GetTabCount(), 3);
  EXPECT_TRUE(dynamic_cast<PelvaTab*>(strip()->tab_at(0)));
  // PelvaTab declares no metadata of its own, so its class name stays the platform's and only the
  // dynamic_cast above can tell the two apart.
  EXPECT_EQ(strip()->tab_at(0)->GetClassName(), "Tab");
  EXPECT_EQ(strip()->GetClassName(), "PelvaTabStrip");
}

TEST_F(PelvaTabStripTest, HoverModeDecidesCardsPreviewsAndTooltips) {
  // Every mode is paired with both states of the platform's switch, and 7 plays the unknown value.
  // A card shows unless the mode is 0; previews show on a card when the switch is on or the mode
  // is 2.
  const struct {
    int mode;
    bool platform_switch;
    bool card;
    bool previews;
  } kCases[] = {
      {0, false, false, false}, {0, true, false, false},
      {1, false, true, false},  {1, true, true, true},
      {2, false, true, true},   {2, true, true, true},
      {7, false, true, false},  {7, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.platform_switch);
    SetPreviewSwitch(c.platform_switch);
    Browser* browser = AddWindow();
    AddTab(browser, "https://a.example/");
    PelvaTabStrip* tab_strip = StripOf(browser);
    // Set after the window and its tab exist, so the test also shows that the mode is read at the
    // hover and not when the strip is built.
    SetHoverMode(c.mode);
    Tab* tab = tab_strip->tab_at(0);
    TabRendererData data = tab->data();
    data.title = u"Title";
    data.alert_state = {TabAlertState::AUDIO_PLAYING};
    tab->SetData(data);

    tab_strip->UpdateHoverCard(tab, HoverCardUpdateType::kHover);
    // The null tab asks for the card to be hidden, so a mode with cards counts two updates, one to
    // show and one to hide, while tooltip mode counts none.
    tab_strip->UpdateHoverCard(nullptr, HoverCardUpdateType::kHover);
    const TabHoverCardController* cards = tab_strip->hover_card_controller();
    EXPECT_EQ(cards->update_count(), c.card ? 2 : 0)
        << "tooltip mode creates, updates and hides no card";
    EXPECT_EQ(cards->hover_card() != nullptr, c.card);
    if (c.card) {
      EXPECT_EQ(cards->hover_card()->has_thumbnail_view, c.previews);
    }
    EXPECT_EQ(tab->GetTooltipText(gfx::Point()),
              c.mode == 0 ? Tab::GetTooltipText(u"Title",
                                                TabAlertState::AUDIO_PLAYING)
                          : u"");
  }
  // Guards the comparison in the loop: if the alert added nothing to the title, a tooltip that
  // ignored the alert would pass as well.
  EXPECT_NE(Tab::GetTooltipText(u"Title", TabAlertState::AUDIO_PLAYING),
            u"Title");
}

TEST_F(PelvaTabStripTest, PreviewsGoingOffDropTheThumbnail) {
  // Mode 1 leaves previews to the platform's switch alone. In mode 2 they would stay on whatever
  // the switch says, and nothing would be dropped.
  SetHoverMode(1);
  Browser* browser = AddWindow();
  AddTab(browser, "https://a.example/");
  PelvaTabStrip* tab_strip = StripOf(browser);
  tab_strip->UpdateHoverCard(tab_strip->tab_at(0), HoverCardUpdateType::kHover);
  const TabHoverCardController* cards = tab_strip->hover_card_controller();
  ASSERT_TRUE(cards->hover_card_image_previews_enabled());
  EXPECT_TRUE(cards->thumbnail_subscription());
  EXPECT_TRUE(cards->thumbnail_observer());

  // No hover follows the change, so the flag and the thumbnail must be cleared by the notice of
  // the switch itself.
  SetPreviewSwitch(false);
  EXPECT_FALSE(cards->hover_card_image_previews_enabled());
  EXPECT_FALSE(cards->thumbnail_subscription());
  EXPECT_FALSE(cards->thumbnail_observer());
}

TEST_F(PelvaTabStripTest, SelectableWidthLeavesOutTheVisibleButtons) {
  // The tab is 100 wide. Both buttons visible leave 100 - 30 - 20 = 50, a hidden alert indicator
  // gives its 30 back for 80, and with both hidden the whole 100 is left. In the last row 60 + 50
  // = 110 is more than the tab, and the result stops at 0 instead of -10.
  const struct {
    int alert_width;
    bool alert_visible;
    int close_width;
    bool close_visible;
    int selectable;
  } kCases[] = {
      {30, true, 20, true, 50},
      {30, false, 20, true, 80},
      {30, false, 20, false, 100},
      // Together wider than the tab.
      {60, true, 50, true, 0},
  };
  Tab* tab = strip()->tab_at(0);
  tab->SetBoundsRect(gfx::Rect(0, 0, 100, 30));
  for (const auto& c : kCases) {
    // The buttons are laid from the right edge: in the first row the close button starts at 80 and
    // the indicator at 50.
    tab->alert_indicator_button()->SetBoundsRect(
        gfx::Rect(100 - c.alert_width - c.close_width, 0, c.alert_width, 30));
    tab->alert_indicator_button()->SetVisible(c.alert_visible);
    tab->close_button()->SetBoundsRect(
        gfx::Rect(100 - c.close_width, 0, c.close_width, 30));
    tab->close_button()->SetVisible(c.close_visible);
    EXPECT_EQ(tab->GetWidthOfLargestSelectableRegion(), c.selectable)
        << c.alert_width << " " << c.close_width;
  }
}

TEST_F(PelvaTabStripTest, InsetsGainFourOnTheLeft) {
  Tab* tab = strip()->tab_at(0);
  EXPECT_EQ(tab->GetInsets(), gfx::Insets::TLBR(0, 4, 0, 0));
  tab->SetBorder(views::CreateEmptyBorder(gfx::Insets::TLBR(1, 2, 3, 5)));
  // Only the left side changes, 2 + 4 = 6; the border's other three sides come through as they
  // are.
  EXPECT_EQ(tab->GetInsets(), gfx::Insets::TLBR(1, 6, 3, 5));
  // The right inset gives way so that the sum stays an int.
  tab->SetBorder(views::CreateEmptyBorder(
      gfx::Insets::TLBR(0, 2147483640, 0, 10)));
  const gfx::Insets huge = tab->GetInsets();
  // The left side still gains its 4, giving 2147483644. The largest int is 2147483647, so 3 is all
  // that is left for the right side, which asked for 10.
  EXPECT_EQ(huge.left(), 2147483644);
  EXPECT_EQ(huge.right(), 3);
}

TEST_F(PelvaTabStripTest, MuteToggleNeedsTwoAndAHalfIndicatorWidths) {
  // Two and a half times 16 is 40, and 40 + 4 = 44 is the narrowest tab whose toggle works; at 43
  // only 39 is left. The last row has the width but not the permission.
  const struct {
    bool not_clickable;
    int tab_width;
    bool enabled;
  } kCases[] = {
      // A 16-wide indicator asks for 40, beside the tab's 4 of inset.
      {false, 44, true},
      {false, 43, false},
      {true, 44, false},
  };
  Tab* tab = strip()->tab_at(0);
  // The width rule is checked on a tab that is not selected, so this precondition is asserted
  // before the rows run.
  ASSERT_FALSE(tab->IsSelected());
  TabRendererData data = tab->data();
  data.alert_state = {TabAlertState::AUDIO_PLAYING};
  tab->SetData(data);
  tab->alert_indicator_button()->SetBoundsRect(gfx::Rect(0, 0, 16, 16));
  for (const auto& c : kCases) {
    profile_->GetPrefs()->SetBoolean(kTabsMuteIndicatorNotClickable,
                                     c.not_clickable);
    tab->SetBoundsRect(gfx::Rect(0, 0, c.tab_width, 30));
    // Called directly, since changing the preference or the bounds alone is not what this test
    // relies on to have the toggle checked again.
    tab->ActiveStateChanged();
    EXPECT_EQ(tab->alert_indicator_button()->GetEnabled(), c.enabled)
        << c.tab_width << " " << c.not_clickable;
  }
}

// Counts the notices, so that a test can tell one change of preferred size from none or several.
class PreferredSizeCounter : public views::ViewObserver {
 public:
  void OnViewPreferredSizeChanged(views::View* view) override { ++count; }
  int count = 0;
};

TEST_F(PelvaTabStripTest, ClosingTheLastTabChangesThePreferredSizeOnce) {
  PreferredSizeCounter counter;
  TabContainerImpl* container = strip()->tab_container();
  container->AddObserver(&counter);
  model()->CloseWebContentsAt(0, TabCloseTypes::CLOSE_NONE);
  // Index 0 again, because the remaining tabs moved down by one after the first close.
  model()->CloseWebContentsAt(0, TabCloseTypes::CLOSE_NONE);
  container->CompleteAnimationAndLayout();
  EXPECT_EQ(counter.count, 0) << "one tab is left";
  EXPECT_EQ(container->layout_list().size(), 1u);

  model()->CloseWebContentsAt(0, TabCloseTypes::CLOSE_NONE);
  EXPECT_EQ(counter.count, 0) << "not before the animation ends";
  // The model is already empty here, but the container drops its last tab only when the close
  // animation completes, and that is when the single notice comes.
  container->CompleteAnimationAndLayout();
  EXPECT_EQ(counter.count, 1);
  EXPECT_TRUE(container->layout_list().empty());
  // The counter is a local and the container lives on until the window goes, so it must be taken
  // off the list before it leaves scope.
  container->RemoveObserver(&counter);
}

TEST_F(PelvaTabStripTest, ATabOfAVanishedGroupIsUngrouped) {
  const tab_groups::TabGroupId group = model()->AddToNewGroup({0});
  Tab* tab = strip()->tab_at(0);
  ASSERT_EQ(tab->group(), group);
  ASSERT_TRUE(strip()->tab_container()->HasGroupViews(group));
  const std::u16string grouped_name = tab->GetAccessibleName();

  // The group's views go while the tab still names it.
  strip()->tab_container()->OnGroupClosed(group);
  // The container was told directly and the model was not, so the tab still carries the group id
  // until this call clears it.
  strip()->tab_container()->SetTabSlotVisibility();
  EXPECT_FALSE(tab->group());
  EXPECT_NE(tab->GetAccessibleName(), grouped_name);
  EXPECT_TRUE(tab->GetVisible());
}

// Records the animators in the order in which they finish, which makes the order of cancelling
// visible.
class AnimatorsDone : public views::BoundsAnimatorObserver {
 public:
  void OnBoundsAnimatorDone(views::BoundsAnimator* animator) override {
    order.push_back(animator);
  }
  std::vector<views::BoundsAnimator*> order;
};

TEST_F(PelvaTabStripTest, TheContainerStopsTheDragsAnimationsThenItsOwn) {
  // A second strip over the same window's model, owned by the test, so that it can be destroyed at
  // a chosen moment while the window keeps its own.
  std::unique_ptr<TabStrip> tab_strip =
      BuildPelvaTabStrip(static_cast<BrowserView*>(browser_->window()));
  tab_strip->InitFromModel();
  views::BoundsAnimator& drag = tab_strip->drag_context()->GetBoundsAnimator();
  views::BoundsAnimator& own = tab_strip->tab_container()->bounds_animator();
  // Both animators need something running, because cancelling an idle one would give no notice to
  // record.
  drag.AnimateViewTo(tab_strip->tab_at(0), gfx::Rect(0, 0, 10, 10));
  own.AnimateViewTo(tab_strip->tab_at(1), gfx::Rect(0, 0, 10, 10));
  AnimatorsDone done;
  drag.AddObserver(&done);
  own.AddObserver(&done);
  // Destroyed by hand while the observer still exists; left to the end of the scope, the observer,
  // declared later, would go first.
  tab_strip.reset();
  EXPECT_EQ(done.order,
            (std::vector<views::BoundsAnimator*>{&drag, &own}));
}

// Drags of pinned tabs with shared pinned tabs.
class PinnedTabDragTest : public PelvaTabStripTest,
                          public testing::WithParamInterface<bool> {
 protected:
  // The feature is set in the constructor because SetUp() opens the first window and the feature
  // should have its state by then.
  PinnedTabDragTest() {
    feature_list_.InitWithFeatureState(tabs::features::kPelvaSharedPinnedTabs,
                                       GetParam());
  }

  // Starts a drag on the tab at `index` of `browser`'s strip with the
  // window's selection.
  static TabDragController* StartDrag(Browser* browser, int index) {
    PelvaTabStrip* tab_strip = StripOf(browser);
    // Copies the model's selected indexes into the form that the strip expects, so a drag carries
    // every selected tab and not just the pressed one.
    ui::ListSelectionModel selection;
    for (int selected : browser->tab_strip_model()->selected_indices()) {
      selection.AddIndexToSelection(selected);
    }
    tab_strip->MaybeStartDrag(
        tab_strip->tab_at(index),
        ui::MouseEvent(ui::EventType::kMousePressed, gfx::Point(), 0),
        selection);
    // Null when the strip refused the drag, which is how the tests recognize a refusal.
    return tab_strip->drag_context()->drag_controller();
  }

  base::test::ScopedFeatureList feature_list_;
};

TEST_P(PinnedTabDragTest, APlaceholderDoesNotDragItsRealTabDoes) {
  model()->SetTabPinned(0, true);
  content::WebContents* real = model()->GetWebContentsAt(0);
  Browser* other = AddWindow();
  // The second window gets a pinned placeholder made for the first window's page, the state that
  // sharing pinned tabs produces.
  other->tab_strip_model()->InsertWebContentsAt(
      0, CreateDummyWebContents(real), ADD_PINNED | ADD_ACTIVE);

  EXPECT_EQ(StartDrag(other, 0) != nullptr, !GetParam())
      << "the placeholder drags only with the feature off";
  model()->ActivateTabAt(0);
  // The page's own tab is pinned too, so this shows that the refusal comes from the placeholder
  // mark and not from pinning.
  EXPECT_TRUE(StartDrag(browser_, 0));
}

TEST_P(PinnedTabDragTest, DragsWithAPinnedTabStayInTheirStrip) {
  const struct {
    // The feature parameter multiplies these rows. A drag stays in its strip only with both the
    // feature and the preference on, and the last row adds an unpinned tab to show that it is held
    // back with the pinned one.
    bool shared_pref;
    bool with_unpinned;
  } kCases[] = {{false, false}, {true, false}, {true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.shared_pref << c.with_unpinned);
    // Each case's profile has its own shared pinned tabs.
    Profile* profile = AddProfile();
    profile->GetPrefs()->SetBoolean(kSharedPinnedTab, c.shared_pref);
    Browser* browser = AddWindow(Browser::TYPE_NORMAL, profile);
    content::WebContents* pinned =
        AddTab(browser, "https://p.example/", /*pinned=*/true);
    AddTab(browser, "https://q.example/");
    AddTab(browser, "https://r.example/");
    browser->tab_strip_model()->ActivateTabAt(0);
    if (c.with_unpinned) {
      // Adds the tab at index 1 to the selection, so the drag holds the pinned tab and one
      // unpinned tab.
      browser->tab_strip_model()->ToggleSelectionAt(1);
    }
    TabDragController* drag = StartDrag(browser, 0);
    ASSERT_TRUE(drag);
    // Far below a strip at the top of the window, so a drag that may detach does so.
    drag->Drag(gfx::Point(10, 500));

    const bool stays = GetParam() && c.shared_pref;
    EXPECT_EQ(drag->torn_off_browser() == nullptr, stays);
    if (stays) {
      EXPECT_EQ(browser->tab_strip_model()->count(), 3);
      EXPECT_EQ(browser->tab_strip_model()->GetWebContentsAt(0), pinned);
      continue;
    }
    // The dragged tabs left for the new window (a shared pinned tab may
    // leave a placeholder behind).
    TabStripModel* torn_off = drag->torn_off_browser()->tab_strip_model();
    // The new window holds just what was selected: the pinned tab alone, or the pair.
    ASSERT_EQ(torn_off->count(), c.with_unpinned ? 2 : 1);
    EXPECT_EQ(torn_off->GetWebContentsAt(0), pinned);
    EXPECT_TRUE(torn_off->IsTabPinned(0));
    // Looks for the page itself, so a placeholder left at its old index does not count as finding
    // it.
    EXPECT_EQ(browser->tab_strip_model()->GetIndexOfWebContents(pinned),
              TabStripModel::kNoTab);
  }
}

INSTANTIATE_TEST_SUITE_P(,
                         PinnedTabDragTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           // Names the two runs after the feature's state, so a failure says which
                           // one it was.
                           return info.param ? "SharedTabsFeatureOn"
                                             : "SharedTabsFeatureOff";
                         });

// The tab menu.
class TabContextMenuTest : public PelvaTabStripTest {
 protected:
  // Goes through the strip and its controller as a click would. Each shown menu replaces the
  // controller's contents, so a returned pointer is good only until the next right-click that
  // shows one.
  PelvaTabContextMenuContents* RightClick(int index,
                                          gfx::Point point = {5, 6}) {
    strip()->ShowContextMenuForTab(strip()->tab_at(index), point,
                                   ui::mojom::MenuSourceType::kMouse);
    return controller()->context_menu_contents();
  }
};

TEST_F(TabContextMenuTest, RunsAsAContextMenuAtThePoint) {
  PelvaTabContextMenuContents* contents = RightClick(1, {40, 50});
  ASSERT_TRUE(contents);
  views::MenuRunner* runner = contents->menu_runner();
  // 9 is HAS_MNEMONICS, 1, together with CONTEXT_MENU, 8.
  EXPECT_EQ(runner->run_types(), 9);
  EXPECT_TRUE(runner->IsRunning());
  ASSERT_TRUE(runner->last_run());
  EXPECT_EQ(runner->last_run()->bounds, gfx::Rect(40, 50, 0, 0));
  EXPECT_EQ(runner->last_run()->anchor, views::MenuAnchorPosition::kTopLeft);
  EXPECT_EQ(runner->last_run()->source_type,
            ui::mojom::MenuSourceType::kMouse);
  EXPECT_EQ(runner->menu_model(),
            static_cast<ui::SimpleMenuModel*>(contents->model()));
  // The item is in the model even though this is the profile's only window; whether it shows is a
  // separate question to the delegate.
  EXPECT_TRUE(contents->model()->GetIndexOfCommandId(CommandBringAllTabsHere));
}

TEST_F(TabContextMenuTest, TheSystemsItemsShowNoShortcut) {
  PelvaTabContextMenuContents* contents = RightClick(0);
  for (int command = CommandReopenClosed; command <= CommandCloseDuplicateTabs;
       ++command) {
    ui::Accelerator accelerator;
    EXPECT_FALSE(contents->GetAcceleratorForCommandId(command, &accelerator))
        << command;
  }
}

TEST_F(TabContextMenuTest, ReopenIsDisabledWithoutARestoreService) {
  EXPECT_TRUE(RightClick(0)->IsCommandIdEnabled(CommandReopenClosed))
      << "a service that has not loaded yet may hold a tab";
  // The factory now yields no service at all, unlike the service that merely has not loaded, for
  // which the item stays enabled.
  TabRestoreServiceFactory::GetInstance()->SetTestingFactoryAndUse(
      profile_.get(), base::BindRepeating([](content::BrowserContext*) {
        return std::unique_ptr<KeyedService>();
      }));
  EXPECT_FALSE(RightClick(0)->IsCommandIdEnabled(CommandReopenClosed));
}

TEST_F(TabContextMenuTest, MuteMutesAllUnlessAllAreMuted) {
  // One unmuted tab among the selected is enough to mute them all; only a selection that is muted
  // throughout gets unmuted.
  const struct {
    std::vector<bool> muted_before;
    bool muted_after;
  } kCases[] = {
      {{true, true, false}, true},
      {{true, false, false}, true},
      {{true, true, true}, false},
  };
  for (const auto& c : kCases) {
    for (int i = 0; i < 3; ++i) {
      model()->GetWebContentsAt(i)->SetAudioMuted(c.muted_before[i]);
    }
    // Activating a tab reduces the selection to it. Without that, the two toggles below would take
    // tabs 1 and 2 out of a selection left by the row before.
    model()->ActivateTabAt(0);
    model()->ToggleSelectionAt(1);
    model()->ToggleSelectionAt(2);
    RightClick(0)->ExecuteCommand(CommandToggleSelectedTabsMuted, 0);
    for (int i = 0; i < 3; ++i) {
      content::WebContents* contents = model()->GetWebContentsAt(i);
      EXPECT_EQ(contents->IsAudioMuted(), c.muted_after) << i;
      EXPECT_EQ(static_cast<int>(chrome::GetTabAudioMutedReason(contents)), 2);
    }
    model()->ActivateTabAt(0);
  }
}

TEST_F(TabContextMenuTest, BringAllTabsShowsWithAnotherOrdinaryWindow) {
  EXPECT_FALSE(RightClick(0)->IsCommandIdVisible(CommandBringAllTabsHere))
      << "the profile's only ordinary window";
  AddWindow(Browser::TYPE_POPUP);
  // An ordinary window, but of another profile, so each of the two conditions is tried with a
  // window that fails it.
  AddWindow(Browser::TYPE_NORMAL, AddProfile());
  EXPECT_FALSE(RightClick(0)->IsCommandIdVisible(CommandBringAllTabsHere))
      << "popups and other profiles' windows do not count";
  // Only the bring-all item depends on other windows; the rest are visible as long as the menu is
  // valid.
  EXPECT_TRUE(RightClick(0)->IsCommandIdVisible(CommandCloseDuplicateTabs));

  AddWindow();
  EXPECT_TRUE(RightClick(0)->IsCommandIdVisible(CommandBringAllTabsHere));
}

TEST_F(TabContextMenuTest, AClosedTabOrClosedMenuMakesEverythingInert) {
  for (bool close_tab : {true, false}) {
    SCOPED_TRACE(close_tab ? "tab closed" : "menu closed");
    // Two tabs on the same page give the close-duplicates item something to do, so it is enabled
    // before the menu goes inert and the later refusals mean something.
    AddTab(browser_, "https://a.example/dup");
    AddTab(browser_, "https://a.example/dup");
    const int count = model()->count();
    PelvaTabContextMenuContents* contents = RightClick(count - 1);
    ASSERT_TRUE(contents->IsCommandIdEnabled(CommandCloseDuplicateTabs));
    if (close_tab) {
      // In this round 5 tabs become 4 while the menu was opened for index 4, so both the tab
      // lookup and the index range fail.
      model()->CloseWebContentsAt(count - 1, TabCloseTypes::CLOSE_NONE);
    } else {
      contents->menu_runner()->Cancel();
      EXPECT_TRUE(contents->menu_closed());
    }
    const int left = model()->count();
    for (int command = CommandReopenClosed;
         command <= CommandCloseDuplicateTabs; ++command) {
      EXPECT_FALSE(contents->IsCommandIdEnabled(command)) << command;
      EXPECT_FALSE(contents->IsCommandIdVisible(command)) << command;
      // Run although it is reported as disabled: the execute step has to refuse by itself, and the
      // unchanged tab count shows that it did.
      contents->ExecuteCommand(command, 0);
    }
    // A platform command is refused as well, since the validity check comes before the ids are
    // told apart.
    EXPECT_FALSE(
        contents->IsCommandIdEnabled(TabStripModel::CommandCloseOtherTabs));
    EXPECT_EQ(model()->count(), left) << "nothing ran";
  }
}

TEST_F(TabContextMenuTest, AClosingTabShowsNoMenuAndASecondMenuReplaces) {
  PelvaTabContextMenuContents* first = RightClick(0);
  ASSERT_TRUE(first);
  // The tab has left the model but its view still animates closed.
  Tab* closing = strip()->tab_at(2);
  model()->CloseWebContentsAt(2, TabCloseTypes::CLOSE_NONE);
  strip()->ShowContextMenuForTab(closing, gfx::Point(),
                                 ui::mojom::MenuSourceType::kMouse);
  // The refused request leaves the open menu in place instead of clearing it.
  EXPECT_EQ(controller()->context_menu_contents(), first);

  PelvaTabContextMenuContents* second = RightClick(1);
  // `first` is not used from here on, because the controller has put the new contents in its
  // place.
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(controller()->context_menu_contents(), second);
  EXPECT_TRUE(second->menu_runner()->IsRunning());
}

}  // namespace
