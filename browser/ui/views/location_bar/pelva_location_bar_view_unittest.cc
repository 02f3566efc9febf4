/*
 * Tests the location bar against real browser windows and, where the difference matters, against
 * the platform's own bar. The first fixture builds bars that belong to no widget, which is enough
 * for the omnibox, the scheme handling and the start-up metric. The second puts a bar in a widget
 * with known bounds and colours, as the shadow, focus, layout and painting tests need. Expected
 * values are mostly worked out from the bar's parts or from the base class's methods called by
 * qualified name, so they check what the override adds.
 */
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "browser/ui/omnibox/pelva_omnibox_client.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "components/omnibox/browser/autocomplete_match.h"
#include "components/omnibox/browser/omnibox_edit_model.h"
#include "components/omnibox/browser/omnibox_focus_state.h"
#include "components/startup_metric_utils/browser/startup_metric_utils.h"
#include "browser/ui/color/pelva_color_id.h"
#include "browser/ui/views/location_bar/location_bar_shadow.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"
#include "browser/ui/views/pelva_layout_provider.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/profile_metrics/browser_profile_type.h"
#include "third_party/skia/include/core/SkRect.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/range/range.h"
#include "ui/views/controls/focus_ring.h"
#include "ui/views/widget/widget.h"

namespace {

// Builds bars outside a widget. The start-up recorder is shared by the whole process, so it is
// reset on both sides of a test: a step left by an earlier bar would otherwise stand in for this
// test's own.
class PelvaLocationBarViewTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    startup_metric_utils::GetBrowser().ResetForTesting();
  }
  void TearDown() override {
    startup_metric_utils::GetBrowser().ResetForTesting();
    BrowserWindowTestBase::TearDown();
  }

  // The bar of `browser`, built as its toolbar builds it.
  template <typename Bar = PelvaLocationBarView>
  std::unique_ptr<LocationBarView> BarOf(Browser* browser) {
    // Bar can be the platform's LocationBarView, which gives a test a baseline built in the same
    // way. The caller owns the result, and it must go before its browser does.
    auto bar = std::make_unique<Bar>(browser, browser->profile(),
                                     browser->is_type_popup());
    bar->Init();
    return bar;
  }
};

// Checks the links in both directions: from the bar to its omnibox view, controller and client,
// and from these back to the same bar, browser and profile. A popup window takes the same classes,
// with only popup_window_mode differing.
TEST_F(PelvaLocationBarViewTest, OmniboxIsTheSystemsInPopupWindowsToo) {
  for (Browser::Type type : {Browser::TYPE_NORMAL, Browser::TYPE_POPUP}) {
    SCOPED_TRACE(type);
    Browser* browser = AddWindow(type);
    std::unique_ptr<LocationBarView> bar = BarOf(browser);

    auto* view = dynamic_cast<PelvaOmniboxViewViews*>(bar->omnibox_view());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->popup_window_mode(), type == Browser::TYPE_POPUP);
    EXPECT_EQ(view->parent(), bar.get());
    EXPECT_EQ(view->location_bar(), bar.get());

    auto* client =
        dynamic_cast<PelvaOmniboxClient*>(view->controller()->client());
    ASSERT_TRUE(client);
    EXPECT_EQ(client->location_bar(), bar.get());
    EXPECT_EQ(client->browser(), browser);
    EXPECT_EQ(client->profile(), browser->profile());
  }
}

// Each text is classified by both bars, so the table shows what the system's client adds: its
// scheme in any letter case. "tessalx" guards against matching a mere prefix, while the https and
// plain-word rows must come out alike in both.
TEST_F(PelvaLocationBarViewTest, TheSystemsSchemeIsTakenAsAnAddress) {
  const struct {
    const char* typed;
    // Empty for a search.
    const char* system_bar;
    const char* platform_bar;
  } kCases[] = {
      {"TeSSaL://settings", "tessal://settings/", ""},
      {"tessal://settings", "tessal://settings/", ""},
      {"TESSAL://newtab/", "tessal://newtab/", ""},
      {"tessalx://settings", "", ""},
      {"https://a.example/", "https://a.example/", "https://a.example/"},
      {"settings", "", ""},
  };
  Browser* browser = AddWindow();
  std::unique_ptr<LocationBarView> system_bar = BarOf(browser);
  std::unique_ptr<LocationBarView> platform_bar =
      BarOf<LocationBarView>(browser);
  for (const auto& c : kCases) {
    for (const auto& [bar, expected] :
         {std::pair{system_bar.get(), c.system_bar},
          std::pair{platform_bar.get(), c.platform_bar}}) {
      const AutocompleteMatch match =
          bar->omnibox_view()->controller()->ClassifyText(
              base::UTF8ToUTF16(c.typed));
      const bool is_url = *expected != '\0';
      EXPECT_EQ(match.type, is_url
                                ? AutocompleteMatchType::URL_WHAT_YOU_TYPED
                                : AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED)
          << c.typed << (bar == system_bar.get() ? " (system)" : " (platform)");
      if (is_url) {
        EXPECT_EQ(match.destination_url.spec(), expected) << c.typed;
      }
    }
  }
}

// Init() of a bar records the step, so each bar can be dropped as soon as it is built. Three are
// made: one before the start time is known, which records nothing, one 250 ms after it, and one at
// 350 ms, which must leave the 250 in place.
TEST_F(PelvaLocationBarViewTest, FirstBarRecordsTheTimeSinceStart) {
  startup_metric_utils::BrowserStartupMetricRecorder& recorder =
      startup_metric_utils::GetBrowser();
  Browser* browser = AddWindow();
  BarOf(browser);
  EXPECT_FALSE(recorder.GetStartupStep(LocationBarView::kStartupToInitMetric))
      << "nothing before the start is known";

  recorder.RecordApplicationStartTime(base::TimeTicks::Now());
  // Moves the test's mock clock, so the expected duration can be exact.
  task_environment_.FastForwardBy(base::Milliseconds(250));
  BarOf(browser);
  task_environment_.FastForwardBy(base::Milliseconds(100));
  BarOf(browser);
  EXPECT_EQ(recorder.GetStartupStep(LocationBarView::kStartupToInitMetric),
            base::Milliseconds(250));
}

// A translucent blue that the fixture puts in the colour provider, so that finding it in the
// shadow shows where the colour came from.
constexpr SkColor kShadowColor = SkColorSetARGB(0x40, 0, 0, 0xFF);

// A bar of `browser` laid out at 500 x 34 in a window at (100, 50).
class PelvaLocationBarViewWindowTest : public PelvaLocationBarViewTest {
 protected:
  void SetUp() override {
    PelvaLocationBarViewTest::SetUp();
    colors_.AddMixer().Set(kColorLocationBarShadow, kShadowColor);
  }
  void TearDown() override {
    // The cursor override is static and would carry over into the next test.
    views::View::SetCursorScreenPointForTesting(std::nullopt);
    // The bar in this widget refers to a browser, so it must be destroyed before the base class
    // takes the windows down.
    widget_.reset();
    PelvaLocationBarViewTest::TearDown();
  }
  PelvaLocationBarView* BarInWindow(Browser* browser) {
    widget_ = std::make_unique<views::Widget>(views::Widget::InitParams(
        views::Widget::InitParams::TYPE_WINDOW,
        views::Widget::InitParams::CLIENT_OWNS_WIDGET));
    // Must come before the bar is added: AddedToWidget() builds the shadow at once and skips it
    // when there is no colour provider.
    widget_->SetColorProvider(&colors_);
    widget_->SetBounds(gfx::Rect(100, 50, 500, 34));
    auto* bar = widget_->SetContentsView(std::make_unique<PelvaLocationBarView>(
        browser, browser->profile(), browser->is_type_popup()));
    // Called once the bar is in the widget; actions_container() is null until this has run.
    bar->Init();
    bar->SetBoundsRect(gfx::Rect(0, 0, 500, 34));
    return bar;
  }

  PelvaLayoutProvider layout_provider_;
  ui::ColorProvider colors_;
  std::unique_ptr<views::Widget> widget_;
  // Outlives its windows, which TearDown() destroys.
  std::unique_ptr<TestingProfile> guest_;
};

TEST_F(PelvaLocationBarViewWindowTest, InitSetsRingContainerAndStillIcons) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  EXPECT_TRUE(bar->IsInitialized());
  ASSERT_TRUE(bar->actions_container());
  // Init() adds the container after the platform's children, so it is the last one.
  EXPECT_EQ(bar->children().back().get(), bar->actions_container());
  EXPECT_EQ(bar->GetExtraTrailingViews(),
            (std::vector<views::View*>{bar->actions_container()}));
  EXPECT_GE(bar->update_count_for_testing(), 1) << "the platform's Update";
  for (ContentSettingImageView* view : bar->content_setting_views()) {
    EXPECT_FALSE(view->can_animate());
  }
  // The radius that layout_provider_ gives for a bar of 500 x 34; the ring's path below must use
  // the same 8 on both axes.
  EXPECT_EQ(bar->GetBorderRadius(), 8);
  views::FocusRing* ring = views::FocusRing::Get(bar);
  ASSERT_TRUE(ring && ring->path_generator());
  EXPECT_EQ(ring->path_generator()->GetHighlightPath(bar).round_rects(),
            (std::vector<SkPath::RoundRect>{
                {SkRect::MakeXYWH(0, 0, 500, 34), 8, 8}}));
  EXPECT_EQ(bar->GetClassName(), "PelvaLocationBarView");
}

TEST_F(PelvaLocationBarViewWindowTest, PrivateRingColourOnlyInPrivate) {
  TestingProfile::Builder builder;
  builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
  guest_ = builder.Build();
  // No value means that the ring was given no colour of its own. The guest row matters most: that
  // profile is not regular, yet it must not get the private colour.
  const struct {
    Profile* profile;
    std::optional<ui::ColorId> ring;
  } kCases[] = {
      {profile_.get(), std::nullopt},
      {guest_.get(), std::nullopt},
      {profile_->GetPrimaryOTRProfile(true),
       kColorLocationBarFocusRingPrivate},
  };
  for (const auto& c : kCases) {
    Browser* browser = AddWindow(Browser::TYPE_NORMAL, c.profile);
    std::unique_ptr<LocationBarView> bar = BarOf(browser);
    EXPECT_EQ(views::FocusRing::Get(bar.get())->GetColorId(), c.ring);
  }
}

TEST_F(PelvaLocationBarViewWindowTest, EditingHidesTheContainerClearingShows) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  PelvaActionsContainer* actions = bar->actions_container();
  ASSERT_TRUE(actions->GetVisible());
  // Either flag alone hides the container, and it returns only when both are clear. The steps run
  // on one bar, so each also tests the change from the state before it.
  const struct {
    bool typing;
    bool popup;
    bool shown;
  } kSteps[] = {{true, false, false},
                {false, false, true},
                {false, true, false},
                {true, true, false},
                {false, false, true}};
  OmniboxEditModel* model = bar->omnibox_view()->model();
  for (const auto& step : kSteps) {
    model->SetInputInProgress(step.typing);
    model->SetPopupIsOpen(step.popup);
    bar->OnChanged();
    EXPECT_EQ(actions->GetVisible(), step.shown)
        << step.typing << step.popup;
  }

  // An edit through the text view is typing; moving the selection is not.
  OmniboxViewViews* omnibox = bar->omnibox_view();
  // Set outside the before/after pair, so this text is the starting point and not an edit. The
  // first pair then changes only the selection, which leaves the container visible; the second
  // changes the text and hides it.
  omnibox->SetText(u"a.example");
  omnibox->OnBeforePossibleChange();
  omnibox->SetSelectedRange(gfx::Range(0, 1));
  omnibox->OnAfterPossibleChange(true);
  bar->OnChanged();
  EXPECT_TRUE(actions->GetVisible());
  omnibox->OnBeforePossibleChange();
  omnibox->SetText(u"a.example/x");
  omnibox->OnAfterPossibleChange(true);
  bar->OnChanged();
  EXPECT_FALSE(actions->GetVisible());
}

TEST_F(PelvaLocationBarViewWindowTest, ContainerCountsInTheMinimumSize) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  PelvaActionsContainer* actions = bar->actions_container();
  // The qualified call bypasses the override and gives the width without the container.
  const int platform_trailing = bar->LocationBarView::GetMinimumTrailingWidth();
  // The 2 is the element padding, counted only together with a visible container. The full width
  // below has another 2, between the omnibox and the trailing views.
  EXPECT_EQ(bar->GetMinimumTrailingWidth(),
            platform_trailing + actions->GetMinimumSize().width() + 2);
  EXPECT_EQ(bar->GetMinimumSize().width(),
            bar->GetInsets().left() + bar->GetInsets().right() +
                bar->GetMinimumLeadingWidth() +
                bar->omnibox_view()->GetMinimumSize().width() + 2 +
                bar->GetMinimumTrailingWidth());
  EXPECT_EQ(bar->GetMinimumSize().height(),
            bar->LocationBarView::GetMinimumSize().height());

  actions->SetShouldHide(true);
  EXPECT_EQ(bar->GetMinimumTrailingWidth(), platform_trailing)
      << "a hidden container has no share";
  // Undone first, so that the hiding below can come only from the missing button.
  actions->SetShouldHide(false);
  ASSERT_TRUE(actions->GetVisible());
  actions->palisar_action_view()->SetVisible(false);
  // Update() passes through to the container, which then works out its visibility again.
  bar->Update(nullptr);
  EXPECT_FALSE(actions->GetVisible()) << "no Palisar button to show";
  EXPECT_EQ(bar->GetMinimumTrailingWidth(), platform_trailing);

  // A popup window's bar is not of the normal type, so it keeps the platform's minimum size
  // although it has a container.
  std::unique_ptr<LocationBarView> popup = BarOf(AddWindow(Browser::TYPE_POPUP));
  EXPECT_EQ(popup->GetMinimumSize(), popup->LocationBarView::GetMinimumSize());
}

TEST_F(PelvaLocationBarViewWindowTest, ShadowOnlyWhileHoveredWithoutCaret) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  ASSERT_TRUE(bar->shadow());
  ASSERT_EQ(bar->shadow()->shadow_values()->size(), 1u);
  const gfx::ShadowValue& shadow = bar->shadow()->shadow_values()->front();
  EXPECT_EQ(shadow.x(), 0);
  EXPECT_EQ(shadow.y(), 1);
  // The shadow value holds twice the blur radius, and that radius is the bar's corner radius of 8,
  // hence 16.
  EXPECT_EQ(shadow.blur(), 2 * 8) << "a blur radius of 8";
  EXPECT_EQ(shadow.color(), kShadowColor);

  // The window covers y from 50 up to 84 on the screen, so (300, 60) is over the bar and (300, 90)
  // just below it. Only hovering with the caret hidden shows the shadow.
  const struct {
    std::optional<gfx::Point> cursor;
    bool caret;
    bool shown;
  } kCases[] = {
      {gfx::Point(300, 60), false, true},
      {gfx::Point(300, 60), true, false},
      {gfx::Point(300, 90), false, false},
      {std::nullopt, false, false},
  };
  for (const auto& c : kCases) {
    views::View::SetCursorScreenPointForTesting(c.cursor);
    bar->omnibox_view()->model()->SetFocusState(
        c.caret ? OMNIBOX_FOCUS_VISIBLE : OMNIBOX_FOCUS_INVISIBLE);
    // Visibility is decided in this call, so the cursor and the focus state are set first.
    bar->RefreshBackground();
    EXPECT_EQ(bar->shadow()->GetVisible(), c.shown) << c.caret;
  }
}

TEST_F(PelvaLocationBarViewWindowTest, SharedPinnedTabsKeepInactiveUnfocused) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  // Only the pair of shared tabs on and window inactive blocks the focus; with the setting off,
  // the window's state is not looked at.
  const struct {
    bool pref;
    bool active;
    bool focused;
  } kCases[] = {
      {true, false, false}, {true, true, true},
      {false, false, true}, {false, true, true},
  };
  for (const auto& c : kCases) {
    profile_->GetPrefs()->SetBoolean(kSharedPinnedTab, c.pref);
    c.active ? widget_->Activate() : widget_->Deactivate();
    // The counter runs on across the cases, so each one compares against its own starting value.
    const int before = bar->focus_location_count_for_testing();
    bar->FocusLocation(true, false);
    EXPECT_EQ(bar->focus_location_count_for_testing() - before,
              c.focused ? 1 : 0)
        << c.pref << c.active;
  }
  // The last case reached the platform's method, so this shows that the first argument was passed
  // on unchanged.
  EXPECT_TRUE(bar->last_focus_user_initiated_for_testing());
}

TEST_F(PelvaLocationBarViewWindowTest, IgnoringLayoutWhileTheToolbarNarrows) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  // With the popup open, a bounds change that reaches the platform's bar shows up as one more
  // popup update.
  bar->omnibox_view()->model()->SetPopupIsOpen(true);
  const gfx::Rect omnibox = bar->omnibox_view()->bounds();
  const int popup_updates = bar->popup_appearance_updates_for_testing();
  bar->set_ignore_layout(true);
  // The bar itself takes the new bounds; what must stay still is the omnibox inside it and the
  // popup.
  bar->SetBoundsRect(gfx::Rect(0, 0, 300, 34));
  EXPECT_EQ(bar->omnibox_view()->bounds(), omnibox);
  EXPECT_EQ(bar->popup_appearance_updates_for_testing(), popup_updates);
  bar->set_ignore_layout(false);
  // Uses 310 and not 300 again, since setting the same bounds would be no change and would trigger
  // no layout.
  bar->SetBoundsRect(gfx::Rect(0, 0, 310, 34));
  EXPECT_NE(bar->omnibox_view()->bounds(), omnibox);
  EXPECT_EQ(bar->popup_appearance_updates_for_testing(), popup_updates + 1);
  // The container sits at the trailing end.
  EXPECT_EQ(bar->actions_container()->bounds().right(),
            310 - bar->GetInsets().right());
}

TEST_F(PelvaLocationBarViewWindowTest, ContainerSizeChangeLaysOutAtOnce) {
  PelvaLocationBarView* bar = BarInWindow(AddWindow());
  PelvaActionsContainer* actions = bar->actions_container();
  actions->SetPreferredSize(gfx::Size(80, 28));
  // Read after the size is set, so that the growth checked below comes from the notification
  // itself.
  const int paints = bar->schedule_paint_count();
  actions->PreferredSizeChanged();
  // No message loop has run since the notification, so the new width proves that the layout was
  // immediate and not merely scheduled.
  EXPECT_EQ(actions->bounds().width(), 80);
  EXPECT_GT(bar->schedule_paint_count(), paints);
  const int updates = bar->update_count_for_testing();
  bar->Update(nullptr);
  EXPECT_EQ(bar->update_count_for_testing(), updates + 1);
}

}  // namespace
