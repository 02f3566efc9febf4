/*
 * Checks the avatar button for regular, private and guest profiles: its text, its look and the
 * menu a press opens. Buttons are created directly for a window's browser and sized by hand, not
 * taken from the window's toolbar. Looks are applied through PropagateThemeChanged(), so whatever
 * they depend on, such as a colour provider or touch mode, has to be set before that call. Window
 * counts build up within a test, because AddWindow() keeps adding to the same browser list.
 */
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/pelva_layout_provider.h"
#include "browser/ui/views/profiles/pelva_incognito_menu_view.h"
#include "browser/ui/views/profiles/pelva_profile_menu_view.h"
#include "chrome/browser/ui/views/profiles/profile_menu_coordinator.h"
#include "chrome/browser/ui/views/profiles/profile_menu_view_base.h"
#include "chrome/browser/ui/color/chrome_color_id.h"
#include "chrome/test/base/testing_profile.h"
#include "components/profile_metrics/browser_profile_type.h"
#include "third_party/skia/include/core/SkRect.h"
#include "ui/base/pointer/touch_ui_controller.h"
#include "ui/color/color_provider.h"
#include "ui/events/event.h"
#include "ui/views/border.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace {

class PelvaAvatarToolbarButtonTest : public BrowserWindowTestBase {
 protected:
  std::unique_ptr<PelvaAvatarToolbarButton> ButtonOf(Browser* browser) {
    auto button = std::make_unique<PelvaAvatarToolbarButton>(browser);
    // The fixed size makes the highlight's rectangle predictable in RegularLook.
    button->SetBoundsRect(gfx::Rect(0, 0, 60, 28));
    return button;
  }
  // Returns the same private profile on each call, creating it at the first, so the windows opened
  // for it are counted together.
  Profile* Private() { return profile_->GetPrimaryOTRProfile(true); }
  // The cast relies on OnThemeChanged() having stored this type, so call PropagateThemeChanged()
  // on the button first.
  static AvatarHighlightPathGenerator* Generator(views::View* button) {
    return static_cast<AvatarHighlightPathGenerator*>(
        button->GetProperty(views::kHighlightPathGeneratorKey));
  }

  // Outlives the windows, which TearDown() destroys.
  Profile* Guest() {
    // Built at the first request and then reused, so a test's guest windows share one profile.
    if (!guest_) {
      TestingProfile::Builder builder;
      builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
      guest_ = builder.Build();
    }
    return guest_.get();
  }

  // While it lives, this is what views::LayoutProvider::Get() returns, and so the source of the
  // radius of 8 expected below.
  PelvaLayoutProvider layout_provider_;
  std::unique_ptr<TestingProfile> guest_;
};

TEST_F(PelvaAvatarToolbarButtonTest, PrivateWindowsShowTheirCountFromTwo) {
  // Windows are added one by one; every private window's button then shows
  // the text.
  const struct {
    Browser::Type added;
    // The text expected on each private window after the step. The first window shows nothing, the
    // second brings "2" and the third "3", while the developer tools windows in between change
    // nothing.
    std::u16string text;
  } kSteps[] = {
      {Browser::TYPE_NORMAL, u""},   {Browser::TYPE_DEVTOOLS, u""},
      {Browser::TYPE_NORMAL, u"2"},  {Browser::TYPE_DEVTOOLS, u"2"},
      {Browser::TYPE_NORMAL, u"3"},
  };
  AddWindow();  // a regular window is not counted
  std::vector<Browser*> windows;
  for (const auto& step : kSteps) {
    Browser* added = AddWindow(step.added, Private());
    // Developer tools windows are opened but kept out of the list, as no button is checked for
    // them.
    if (step.added == Browser::TYPE_NORMAL) {
      windows.push_back(added);
    }
    SCOPED_TRACE(windows.size());
    // Goes through the earlier windows again as well, since a new window changes the text expected
    // on all of them.
    for (Browser* window : windows) {
      std::unique_ptr<PelvaAvatarToolbarButton> button = ButtonOf(window);
      // The text given here must never appear, as it is replaced by the count or by nothing. The
      // colour must come through as it was given.
      button->SetHighlight(u"Private", SK_ColorRED);
      EXPECT_EQ(button->GetText(), step.text);
      EXPECT_EQ(button->highlight_color(), SK_ColorRED) << "colour unchanged";
    }
  }
}

TEST_F(PelvaAvatarToolbarButtonTest, RegularKeepsThePlatformsTextAndGuestNone) {
  std::unique_ptr<PelvaAvatarToolbarButton> regular = ButtonOf(AddWindow());
  // Same call, different outcome: a regular profile keeps the text it is given, while the guest's
  // is cleared.
  regular->SetHighlight(u"Work", std::nullopt);
  EXPECT_EQ(regular->GetText(), u"Work");

  std::unique_ptr<PelvaAvatarToolbarButton> guest =
      ButtonOf(AddWindow(Browser::TYPE_NORMAL, Guest()));
  guest->SetHighlight(u"Guest", std::nullopt);
  EXPECT_EQ(guest->GetText(), u"");
}

TEST_F(PelvaAvatarToolbarButtonTest, RegularLook) {
  std::unique_ptr<PelvaAvatarToolbarButton> button = ButtonOf(AddWindow());
  EXPECT_EQ(button->GetIconSize(), 16);
  EXPECT_EQ(button->GetLayoutInsets(), gfx::Insets(2));
  // Runs OnThemeChanged(), which installs the generator that the next lines read.
  button->PropagateThemeChanged();
  ASSERT_TRUE(Generator(button.get()));
  EXPECT_EQ(Generator(button.get())->radius(), 36);
  // 60 by 28 less 2 on each side leaves 56 by 24, starting at (2, 2).
  EXPECT_EQ(Generator(button.get())->GetHighlightPath(button.get())
                .round_rects(),
            (std::vector<SkPath::RoundRect>{
                {SkRect::MakeXYWH(2, 2, 56, 24), 36, 36}}));
  // The platform's colours and insets.
  EXPECT_FALSE(button->GetTextColor(views::Button::STATE_NORMAL));
  EXPECT_EQ(button->GetInsets(), gfx::Insets(2));
  EXPECT_EQ(button->GetClassName(), "PelvaAvatarToolbarButton");
}

TEST_F(PelvaAvatarToolbarButtonTest, PrivateLook) {
  ui::ColorProvider white_toolbar;
  white_toolbar.AddMixer().Set(kColorToolbar, SK_ColorWHITE);
  // The violet has a weight of 0.4 over the toolbar. Over white, green is 0.4 * 99 + 0.6 * 255 =
  // 193, or 0xC1. Over the red used without a provider, green is 0.4 * 99 = 40, or 0x28, and blue
  // is 0.4 * 191 = 76, or 0x4C.
  const struct {
    ui::ColorProvider* provider;
    SkColor border;
  } kCases[] = {
      {&white_toolbar, SkColorSetARGB(0xFF, 0xCA, 0xC1, 0xE5)},
      {nullptr, SkColorSetARGB(0xFF, 0xCA, 0x28, 0x4C)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.provider ? "toolbar colour" : "no colour provider");
    std::unique_ptr<PelvaAvatarToolbarButton> button =
        ButtonOf(AddWindow(Browser::TYPE_NORMAL, Private()));
    // Set before the theme change, since the border's colour is computed then and not when it is
    // painted.
    button->SetColorProvider(c.provider);
    button->PropagateThemeChanged();
    EXPECT_EQ(Generator(button.get())->radius(), 8);
    for (auto state : {views::Button::STATE_NORMAL, views::Button::STATE_HOVERED,
                       views::Button::STATE_PRESSED,
                       views::Button::STATE_DISABLED}) {
      EXPECT_EQ(button->GetTextColor(state),
                SkColorSetARGB(0xFF, 0xCC, 0xBE, 0xFE));
    }
    // The sum of the line and the padding inside it: 1 + 2 above and below, 1 + 7 at the sides.
    EXPECT_EQ(button->GetInsets(), gfx::Insets::TLBR(3, 8, 3, 8));
    // The casts follow the nesting built by UpdateColorsAndInsets(), with the padding outside and
    // the rounded line as its inner border. Change both together.
    auto* padded = static_cast<const views::PaddedBorder*>(button->GetBorder());
    auto* line =
        static_cast<const views::SolidRoundedRectBorder*>(padded->inner());
    EXPECT_EQ(line->thickness(), 1);
    EXPECT_EQ(line->corner_radius(), 8);
    EXPECT_EQ(line->color(), c.border);
    EXPECT_EQ(button->GetImageLabelSpacing(), 8);
    // The spacing changed once: one preferred-size notice.
    EXPECT_EQ(button->preferred_size_changed_count(), 1);
    button->SetColorProvider(nullptr);
  }
}

TEST_F(PelvaAvatarToolbarButtonTest, GuestBorderIsTheToolbarButtonsInsets) {
  for (bool touch : {false, true}) {
    // Has to be in place before the theme change, because the toolbar insets are looked up at that
    // moment. It is scoped to one pass, so the mode is restored before the next.
    ui::TouchUiController::TouchUiScoperForTesting scoper(touch);
    std::unique_ptr<PelvaAvatarToolbarButton> button =
        ButtonOf(AddWindow(Browser::TYPE_NORMAL, Guest()));
    button->PropagateThemeChanged();
    EXPECT_EQ(button->GetInsets(), gfx::Insets(touch ? 12 : 5));
    EXPECT_EQ(Generator(button.get())->radius(), 8);
    // The guest branch sets a border and returns, so no text colour is ever given.
    EXPECT_FALSE(button->GetTextColor(views::Button::STATE_NORMAL));
  }
}

TEST_F(PelvaAvatarToolbarButtonTest, PressShowsTheProfilesMenuAndASecondClosesIt) {
  // Pairs a profile with the class of menu its button must open; comparing metadata checks the
  // exact class, not just a common base.
  const struct {
    Profile* profile;
    const views::ClassMetaData* menu;
  } kCases[] = {
      {profile_.get(), PelvaProfileMenuView::MetaData()},
      {Private(), PelvaIncognitoMenuView::MetaData()},
      {Guest(), ProfileMenuView::MetaData()},  // the platform's
  };
  const ui::Event click(ui::EF_LEFT_MOUSE_BUTTON);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.menu->type_name);
    Browser* browser = AddWindow(Browser::TYPE_NORMAL, c.profile);
    std::unique_ptr<PelvaAvatarToolbarButton> button = ButtonOf(browser);
    ProfileMenuCoordinator* menu = button->menu_coordinator();
    ASSERT_TRUE(menu);

    button->NotifyClick(click);
    ASSERT_TRUE(menu->IsShowing());
    // Kept so that the closed state can be asked of this widget after the coordinator has let go
    // of it.
    views::Widget* widget = menu->widget_for_testing();
    EXPECT_TRUE(widget->IsVisible());
    ProfileMenuViewBase* shown = menu->GetProfileMenuViewBaseForTesting();
    EXPECT_EQ(shown->GetClassMetaData(), c.menu);
    EXPECT_EQ(shown->GetAnchorView(), button.get());
    EXPECT_EQ(shown->browser(), browser);

    button->NotifyClick(click);
    EXPECT_FALSE(menu->IsShowing()) << "the second press closes it";
    // Asked before RunUntilIdle(), because the widget is destroyed by a later task and the pointer
    // must not be used after that.
    EXPECT_TRUE(widget->IsClosed());
    task_environment_.RunUntilIdle();

    // Closed from elsewhere (lost focus): the next press opens a new menu.
    button->NotifyClick(click);
    menu->widget_for_testing()->CloseWithReason(
        views::Widget::ClosedReason::kLostFocus);
    EXPECT_FALSE(menu->IsShowing());
    button->NotifyClick(click);
    ASSERT_TRUE(menu->IsShowing());

    // The button going takes its menu with it.
    widget = menu->widget_for_testing();
    // From here on just the widget is examined, as `menu` was obtained from the button.
    button.reset();
    EXPECT_TRUE(widget->IsClosed());
    task_environment_.RunUntilIdle();
  }
}

TEST_F(PelvaAvatarToolbarButtonTest, HighlightOfAGoneButtonIsAFault) {
  // An empty weak pointer acts like one whose button has been destroyed. The CHECK comes first in
  // GetHighlightPath(), so the null view is never touched.
  AvatarHighlightPathGenerator generator(base::WeakPtr<views::View>(), 8);
  EXPECT_DEATH(generator.GetHighlightPath(nullptr), "avatar button is gone");
}

TEST_F(PelvaAvatarToolbarButtonTest, ButtonWithoutAWindowOpensNothing) {
  // With no browser there is no profile and no menu coordinator, and a press must simply return
  // without crashing.
  PelvaAvatarToolbarButton button(nullptr);
  EXPECT_FALSE(button.menu_coordinator());
  button.NotifyClick(ui::Event(ui::EF_LEFT_MOUSE_BUTTON));
}

}  // namespace
