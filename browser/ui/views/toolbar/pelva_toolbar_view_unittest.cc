#include "browser/ui/views/toolbar/pelva_toolbar_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/toolbar/pelva_app_menu_model.h"
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"
#include "browser/ui/views/toolbar/pelva_app_menu.h"
#include "browser/ui/views/toolbar/pelva_browser_app_menu_button.h"
#include "chrome/browser/ui/browser_command_controller.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/browser/ui/view_ids.h"
#include "ui/color/color_provider.h"

namespace {

class PelvaToolbarViewTest : public BrowserWindowTestBase {
 protected:
  template <typename Toolbar = PelvaToolbarView>
  std::unique_ptr<ToolbarView> ToolbarOf(
      Browser* browser,
      ToolbarView::DisplayMode mode = ToolbarView::DisplayMode::NORMAL) {
    auto toolbar = std::make_unique<Toolbar>(browser, mode);
    toolbar->Init();
    return toolbar;
  }

  static PelvaBrowserAppMenuButton* AppMenuButtonOf(ToolbarView* toolbar) {
    return static_cast<PelvaBrowserAppMenuButton*>(toolbar->app_menu_button());
  }
};

TEST_F(PelvaToolbarViewTest, InitBuildsTheSystemsElements) {
  const struct {
    ToolbarView::DisplayMode mode;
    bool popup;
  } kCases[] = {
      {ToolbarView::DisplayMode::NORMAL, false},
      {ToolbarView::DisplayMode::LOCATION, true},
  };
  Browser* browser = AddWindow();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.popup ? "location mode" : "normal mode");
    std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser, c.mode);
    EXPECT_TRUE(toolbar->initialized());

    auto* bar = dynamic_cast<PelvaLocationBarView*>(toolbar->location_bar());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), toolbar.get());
    EXPECT_EQ(bar->browser(), browser);
    EXPECT_EQ(bar->profile(), browser->profile());
    EXPECT_EQ(bar->is_popup_mode(), c.popup);
    EXPECT_TRUE(bar->omnibox_view()) << "the platform's start-up ran";
    ASSERT_TRUE(bar->actions_container());
    EXPECT_EQ(bar->children().back().get(), bar->actions_container());
    EXPECT_TRUE(bar->actions_container()->initialized());
    EXPECT_EQ(bar->actions_container()->browser(), browser);

    if (c.popup) {
      EXPECT_FALSE(toolbar->GetAvatarToolbarButton());
      EXPECT_FALSE(toolbar->app_menu_button());
      continue;
    }
    ToolbarButtonImpl* avatar = toolbar->GetAvatarToolbarButton();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->GetClassMetaData(), PelvaAvatarToolbarButton::MetaData());
    EXPECT_TRUE(avatar->IsA(AvatarToolbarButton::MetaData()));
    EXPECT_TRUE(avatar->IsA(ToolbarButton::MetaData()));
    EXPECT_EQ(static_cast<PelvaAvatarToolbarButton*>(avatar)->browser(),
              browser);
    EXPECT_EQ(avatar->GetID(), VIEW_ID_AVATAR_BUTTON);
    EXPECT_TRUE(avatar->GetVisible());

    ToolbarButtonImpl* menu = toolbar->app_menu_button();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetClassMetaData(), PelvaBrowserAppMenuButton::MetaData());
    EXPECT_TRUE(menu->IsA(BrowserAppMenuButton::MetaData()));
    EXPECT_TRUE(menu->IsA(ToolbarButton::MetaData()));
    EXPECT_EQ(AppMenuButtonOf(toolbar.get())->toolbar_view(), toolbar.get());
    EXPECT_EQ(menu->GetID(), VIEW_ID_APP_MENU);
    EXPECT_FALSE(menu->GetAccessibleName().empty());
    EXPECT_FALSE(menu->GetTooltipText().empty());
    EXPECT_EQ(toolbar->GetViewByID(VIEW_ID_APP_MENU), menu);
  }
}

TEST_F(PelvaToolbarViewTest, PlatformToolbarKeepsThePlatformsElements) {
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf<ToolbarView>(AddWindow());
  EXPECT_FALSE(dynamic_cast<PelvaLocationBarView*>(toolbar->location_bar()));
  EXPECT_FALSE(toolbar->app_menu_button()->IsA(ToolbarButton::MetaData()));
  EXPECT_FALSE(
      toolbar->GetAvatarToolbarButton()->IsA(ToolbarButton::MetaData()));
}

TEST_F(PelvaToolbarViewTest, AppMenuShowsTheSystemsMenuUnlessGlowUpIsOn) {
  for (bool glow_up : {false, true}) {
    SCOPED_TRACE(glow_up ? "glow-up" : "default");
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kAppMenuGlowUp, glow_up);
    Browser* browser = AddWindow();
    std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser);
    PelvaBrowserAppMenuButton* button = AppMenuButtonOf(toolbar.get());
    EXPECT_FALSE(button->menu_model());

    button->ShowMenu();
    AppMenuModel* first = button->menu_model();
    ASSERT_TRUE(first);
    EXPECT_EQ(dynamic_cast<PelvaAppMenuModel*>(first) != nullptr, !glow_up);
    EXPECT_GT(first->GetItemCount(), 0u) << "built";
    // The menu that runs it is the system's, whichever model it runs.
    EXPECT_NE(dynamic_cast<PelvaAppMenu*>(button->app_menu()), nullptr);

    // The menu's states are the window's command controller's.
    browser->command_controller()->UpdateCommandEnabled(IDC_OPEN_SYNC_SETUP,
                                                        true);
    EXPECT_TRUE(first->IsCommandIdEnabled(IDC_OPEN_SYNC_SETUP));
    browser->command_controller()->UpdateCommandEnabled(IDC_OPEN_SYNC_SETUP,
                                                        false);
    EXPECT_FALSE(first->IsCommandIdEnabled(IDC_OPEN_SYNC_SETUP));

    button->ShowMenu();
    ASSERT_TRUE(button->menu_model());
    EXPECT_NE(dynamic_cast<PelvaAppMenu*>(button->app_menu()), nullptr);
    EXPECT_EQ(dynamic_cast<PelvaAppMenuModel*>(button->menu_model()) != nullptr,
              !glow_up);
  }
}

// The alert highlight by severity, blended into the toolbar at 20 of 255
// and bordered; none without an alert.
TEST_F(PelvaToolbarViewTest, AppMenuHighlightBySeverityBlendedAndBordered) {
  using Severity = PelvaBrowserAppMenuButton::Severity;
  Browser* browser = AddWindow();
  std::unique_ptr<ToolbarView> toolbar = ToolbarOf(browser);
  PelvaBrowserAppMenuButton* button = AppMenuButtonOf(toolbar.get());
  ui::ColorProvider provider;
  ui::ColorMixer& mixer = provider.AddMixer();
  mixer.Set(kColorToolbar, 0xFFFFFFFF);
  mixer.Set(kColorAppMenuHighlightSeverityLow, 0xFF00FF00);
  mixer.Set(kColorAppMenuHighlightSeverityMedium, 0xFF0000FF);
  mixer.Set(kColorAppMenuHighlightSeverityHigh, 0xFFFF0000);
  toolbar->SetColorProvider(&provider);

  const struct {
    Severity severity;
    std::optional<SkColor> background;
  } kCases[] = {
      {Severity::kNone, std::nullopt},
      {Severity::kLow, 0xFFEBFFEB},
      {Severity::kMedium, 0xFFEBEBFF},
      {Severity::kHigh, 0xFFFFEBEB},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.severity));
    button->SetSeverity(c.severity);
    EXPECT_EQ(button->highlight_background(), c.background);
    EXPECT_EQ(button->highlight_border(), c.background.has_value());
  }
  button->set_label_shown(true);
  EXPECT_EQ(button->GetHighlightTextColor(), std::nullopt);
  // Half-way through the highlight's animation.
  button->SetHighlightOpacity(0.5);
  EXPECT_EQ(button->highlight_background(), SkColor{0x80FFEBEB});
  toolbar->SetColorProvider(nullptr);
}

}  // namespace
