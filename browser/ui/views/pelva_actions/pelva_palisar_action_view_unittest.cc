/*
 * Exercises the button on a test browser window, reading back the image it set rather than pixels.
 * The fixture makes the button and reports blocked items straight to a tab's data controller;
 * helpers then take the badge text, icon resource ids and tooltip from the button. Apart from the
 * RefreshIcon call in MakeButton, redraws come from the observers, so a test that blocks items or
 * switches tabs also checks that the button is registered with the right controller.
 */
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/pelva_actions/pelva_badge_image_source.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "browser/ui/webui/pelva_web_ui_configs.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/views/bubble/webui_bubble_manager.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/color/color_provider.h"
#include "ui/views/controls/button/menu_button_controller.h"
#include "ui/views/layout/layout_provider.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace {

using pelva_palisar::PalisarTabDataController;

// One name for each of the four lists CountBlockedItems adds up; Block goes through them in turn.
constexpr std::array<const char*, 4> kBlockTypes = {
    "palisarAds", "httpUpgradableResources", "javascript", "fingerprintingV2"};

class PelvaPalisarActionViewTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    pelva::RegisterPelvaWebUIConfigs();
    browser_ = AddWindow();
  }
  // The button goes first because it observes the window's tab strip; the loop then runs what is
  // still posted before the base class tears the rest down.
  void TearDown() override {
    button_.reset();
    base::RunLoop().RunUntilIdle();
    BrowserWindowTestBase::TearDown();
  }

  // The button as the actions container makes it.
  PelvaPalisarActionView* MakeButton() {
    // A second call builds the new button before the old one is destroyed. The preferred size has
    // to be set before RefreshIcon, which takes the image size from it.
    button_ = std::make_unique<PelvaPalisarActionView>(browser_);
    button_->SetPreferredSize(gfx::Size(34, 28));
    button_->RefreshIcon();
    return button_.get();
  }
  static PalisarTabDataController* DataOf(content::WebContents* tab) {
    return PalisarTabDataController::FromWebContents(tab);
  }
  // `count` distinct items, spread over the four kinds.
  static void Block(content::WebContents* tab, int count, int first = 0) {
    // `first` keeps later batches distinct from earlier ones: a count of 3 from 10 reports items
    // 10, 11 and 12, at indexes 2, 3 and 0 of the kinds.
    for (int i = first; i < first + count; ++i) {
      DataOf(tab)->HandleItemBlocked(
          kBlockTypes[i % kBlockTypes.size()],
          "https://ad.test/" + std::to_string(i) + ".js");
    }
  }
  const PelvaBadgeImageSource* Source() const {
    const ui::ImageModel& image =
        button_->GetImageModel(views::Button::STATE_NORMAL);
    // The cast holds because RefreshIcon, which MakeButton has called, sets an image backed by
    // this source type.
    return static_cast<const PelvaBadgeImageSource*>(image.GetImage().source());
  }
  // The icon's resource ids at scales 1 and 2.
  std::vector<int> IconIds() const {
    const gfx::ImageSkia& icon = Source()->icon();
    return {icon.GetRepresentation(1.0f).resource_id(),
            icon.GetRepresentation(2.0f).resource_id()};
  }
  std::string BadgeText() const {
    // A missing badge reads "(none)", which keeps it apart from a badge with an empty text.
    return Source()->badge() ? Source()->badge()->text : "(none)";
  }
  std::u16string Tooltip() const {
    return button_->GetTooltipText(gfx::Point());
  }

  ScopedShippedStrings strings_;
  Browser* browser_ = nullptr;
  std::unique_ptr<PelvaPalisarActionView> button_;
  // Written out as numbers, not taken from the view's constants, so a changed constant fails the
  // tests. Each pair is scale 1, then scale 2.
  const std::vector<int> kOnIcon = {58729, 58730};
  const std::vector<int> kOffIcon = {58731, 58732};
};

TEST_F(PelvaPalisarActionViewTest, BuiltNamedAndFindable) {
  AddTab(browser_, "https://a.example/");
  PelvaPalisarActionView* button = MakeButton();
  EXPECT_EQ(button->GetClassName(), "PelvaPalisarActionView");
  EXPECT_EQ(button->GetClassMetaData()->parent,
            views::LabelButton::MetaData());
  EXPECT_EQ(button->GetAccessibleName(), u"Palisar");
  EXPECT_EQ(button->GetHorizontalAlignment(),
            views::HorizontalAlignment::kCenter);
  EXPECT_EQ(button->GetProperty(views::kElementIdentifierKey),
            PelvaPalisarActionView::kPalisarActionIcon);
  EXPECT_EQ(PelvaPalisarActionView::kPalisarActionIcon.GetName(),
            "PelvaPalisarActionView::kPalisarActionIcon");
  ASSERT_TRUE(button->menu_button_controller());
  EXPECT_EQ(button->button_controller(), button->menu_button_controller());
  EXPECT_EQ(Source()->size(), gfx::Size(34, 28));
  auto* source = const_cast<PelvaBadgeImageSource*>(Source());
  EXPECT_EQ(source->GetCustomGraphicSize(), 18);
  // Centred in the width less the adjustment of 2: (34 - 2 - 18) / 2, one
  // pixel left of the centred 8.
  EXPECT_EQ(source->GetCustomGraphicXOffset(), 7);
  EXPECT_EQ(source->GetCustomGraphicYOffset(), 5);
}

TEST_F(PelvaPalisarActionViewTest, BadgeAndTooltipFollowTheBlockedCount) {
  const struct {
    int count;
    const char* badge;
    const char16_t* tooltip;
  } kCases[] = {
      {0, "(none)", u"Palisar"},
      {1, "1", u"Palisar blocked 1 items on this page"},
      {99, "99", u"Palisar blocked 99 items on this page"},
      {100, "99+", u"Palisar blocked 100 items on this page"},
      {1500, "99+", u"Palisar blocked 1,500 items on this page"},
  };
  content::WebContents* tab = AddTab(browser_, "https://a.example/");
  MakeButton();
  int blocked = 0;
  // Counts add up on one tab, so each case reports just the difference: from 1 to 99 it sends 98
  // items numbered from 1, and from 99 to 100 the single item 99.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    // The tab's reports alone redraw the button.
    Block(tab, c.count - blocked, blocked);
    blocked = c.count;
    EXPECT_EQ(PelvaPalisarActionView::CountBlockedItems(*DataOf(tab)),
              c.count);
    EXPECT_EQ(BadgeText(), c.badge);
    EXPECT_EQ(Tooltip(), c.tooltip);
    EXPECT_EQ(IconIds(), kOnIcon);
    if (const auto* badge = Source()->badge()) {
      EXPECT_EQ(badge->text_color, SK_ColorWHITE);
      // The same colour as kBadgeBackgroundColor: 0x63, 0x64 and 0x72 are 99, 100 and 114.
      EXPECT_EQ(badge->background_color, SkColorSetARGB(0xFF, 99, 100, 114));
    }
  }
}

TEST_F(PelvaPalisarActionViewTest, PalisarOffOrBadgeHiddenDrawsNoBadge) {
  content::WebContents* tab = AddTab(browser_, "https://a.example/");
  MakeButton();
  profile_->GetPrefs()->SetBoolean(kPalisarStatsBadgeVisible, false);
  // The preference is read when the icon is redrawn, which these reports cause.
  Block(tab, 3);
  EXPECT_EQ(BadgeText(), "(none)");
  EXPECT_EQ(IconIds(), kOnIcon);

  profile_->GetPrefs()->SetBoolean(kPalisarStatsBadgeVisible, true);
  DataOf(tab)->SetPalisarEnabled(false);
  base::RunLoop().RunUntilIdle();
  Block(tab, 3, 10);
  // Shows that the badge is missing because Palisar is off, not because nothing was blocked.
  ASSERT_GT(PelvaPalisarActionView::CountBlockedItems(*DataOf(tab)), 0);
  EXPECT_EQ(BadgeText(), "(none)");
  EXPECT_EQ(IconIds(), kOffIcon);
  EXPECT_NE(Tooltip(), u"Palisar");
}

TEST_F(PelvaPalisarActionViewTest, WithoutTabsTheOffIconAndTheName) {
  MakeButton();
  EXPECT_EQ(IconIds(), kOffIcon);
  EXPECT_EQ(BadgeText(), "(none)");
  EXPECT_EQ(Tooltip(), u"Palisar");
}

TEST_F(PelvaPalisarActionViewTest, LocalPagesOpenNoPanel) {
  // One URL for each scheme in the view's list; the blob and filesystem ones wrap an https origin
  // and still count as local.
  const char* kLocalUrls[] = {
      "about:blank",           "blob:https://a.example/1",
      "data:text/plain,x",     "filesystem:https://a.example/temporary/x",
      "magnet:?xt=urn:btih:1", "tessal://settings/",
      "chrome://newtab/",
  };
  for (const char* url : kLocalUrls) {
    SCOPED_TRACE(url);
    AddTab(browser_, url);
    // A new button for each URL, so no manager can be left from an earlier round.
    PelvaPalisarActionView* button = MakeButton();
    button->NotifyClick(ui::Event());
    // Null shows that the press ended before the manager was made, not merely that no bubble
    // appeared.
    EXPECT_EQ(button->GetPanelBubbleManager(), nullptr);
  }
}

TEST_F(PelvaPalisarActionViewTest, ClicksOpenThenCloseThePanel) {
  AddTab(browser_, "https://a.example/");
  PelvaPalisarActionView* button = MakeButton();
  button->NotifyClick(ui::Event());
  WebUIBubbleManager* manager = button->GetPanelBubbleManager();
  ASSERT_TRUE(manager);
  ASSERT_TRUE(manager->GetBubbleWidget());
  EXPECT_TRUE(manager->GetBubbleWidget()->IsVisible());
  EXPECT_EQ(manager->webui_url(), GURL("chrome://pelva-palisar.top-chrome"));
  EXPECT_EQ(manager->webui_name(), "PalisarPanel");
  EXPECT_EQ(manager->task_manager_string_id(), 60010);
  EXPECT_EQ(manager->arrow(), views::BubbleBorder::TOP_RIGHT);
  EXPECT_TRUE(manager->controller()->GetAs<PalisarPanelUI>());

  button->NotifyClick(ui::Event());
  // Closing drops the widget but keeps the manager, which the next press reuses.
  EXPECT_EQ(button->GetPanelBubbleManager(), manager);
  EXPECT_EQ(manager->GetBubbleWidget(), nullptr);
  base::RunLoop().RunUntilIdle();

  // The menu button controller has its own callback, bound to the same toggle as a click.
  button->menu_button_controller()->Activate(ui::Event());
  EXPECT_TRUE(manager->GetBubbleWidget());
}

TEST_F(PelvaPalisarActionViewTest, FollowsTheActiveTabOnly) {
  content::WebContents* first = AddTab(browser_, "https://a.example/");
  PelvaPalisarActionView* button = MakeButton();
  Block(first, 3);
  ASSERT_EQ(BadgeText(), "3");

  content::WebContents* second = AddTab(browser_, "https://b.example/");
  EXPECT_EQ(BadgeText(), "(none)");
  // An unchanged paint count shows that the first tab's reports no longer reach the button; the
  // badge text alone could not, as a needless redraw would show the same text.
  const int paints = button->schedule_paint_count();
  Block(first, 2, 10);
  EXPECT_EQ(button->schedule_paint_count(), paints);
  EXPECT_EQ(BadgeText(), "(none)");
  Block(second, 1);
  EXPECT_EQ(BadgeText(), "1");

  browser_->tab_strip_model()->ActivateTabAt(0);
  // 3 items from before the switch and 2 sent while the tab was in the background.
  EXPECT_EQ(BadgeText(), "5");
}

// Run under ASan: a closed tab's state must not stay observed.
TEST_F(PelvaPalisarActionViewTest, ClosingTheActiveAndLastTabs) {
  AddTab(browser_, "https://a.example/");
  content::WebContents* second = AddTab(browser_, "https://b.example/");
  MakeButton();
  Block(second, 4);
  TabStripModel* strip = browser_->tab_strip_model();
  // Selection falls back to the first tab, which has no blocked items but still has Palisar on.
  strip->CloseWebContentsAt(1, TabCloseTypes::CLOSE_USER_GESTURE);
  EXPECT_EQ(BadgeText(), "(none)");
  EXPECT_EQ(IconIds(), kOnIcon);
  // No tab is left to select, so the button has no controller and shows the off icon.
  strip->CloseWebContentsAt(0, TabCloseTypes::CLOSE_USER_GESTURE);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(IconIds(), kOffIcon);
  EXPECT_EQ(Tooltip(), u"Palisar");
}

TEST_F(PelvaPalisarActionViewTest, ThemeSetsTheInkDropAndABorderlessImage) {
  AddTab(browser_, "https://a.example/");
  PelvaPalisarActionView* button = MakeButton();
  // No colour provider is set yet, so the view returns before it touches the ink drop.
  button->PropagateThemeChanged();
  EXPECT_EQ(views::InkDrop::Get(button)->GetMode(),
            views::InkDropHost::InkDropMode::OFF);
  EXPECT_EQ(button->GetInsets(), gfx::Insets());

  ui::ColorProvider provider;
  provider.AddMixer().Set(kColorOmniboxText, SkColorSetARGB(0xFF, 1, 2, 3));
  button->SetColorProvider(&provider);
  button->PropagateThemeChanged();
  views::InkDropHost* ink_drop = views::InkDrop::Get(button);
  EXPECT_EQ(ink_drop->GetMode(), views::InkDropHost::InkDropMode::ON);
  EXPECT_EQ(ink_drop->resets(), 1);
  EXPECT_TRUE(button->GetHasInkDropActionOnClick());
  EXPECT_FLOAT_EQ(ink_drop->GetVisibleOpacity(), 0.16f);
  EXPECT_FLOAT_EQ(ink_drop->GetHighlightOpacity(), 0.1f);
  EXPECT_EQ(ink_drop->GetBaseColor(), SkColorSetARGB(0xFF, 1, 2, 3));
  EXPECT_EQ(Source()->GetColorProvider(), &provider);
  // `provider` is local to the test while the button lives until TearDown, so the pointer has to
  // be cleared first.
  button->SetColorProvider(nullptr);
}

TEST_F(PelvaPalisarActionViewTest, HighlightIsTheHighEmphasisRoundedRect) {
  PelvaPalisarActionView* button = MakeButton();
  const SkPath path = button->GetHighlightPath();
  ASSERT_EQ(path.round_rects().size(), 1u);
  // The size is the one MakeButton sets; the radius is asked of the same layout provider as the
  // view uses.
  const float radius = views::LayoutProvider::Get()->GetCornerRadiusMetric(
      views::Emphasis::kHigh, gfx::Size(34, 28));
  EXPECT_EQ(path.round_rects()[0],
            (SkPath::RoundRect{SkRect::MakeWH(34, 28), radius, radius}));
}

}  // namespace
