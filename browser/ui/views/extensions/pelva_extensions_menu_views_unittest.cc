/*
 * Checks the system's versions of both extensions menus' views, mostly by building them through
 * the platform's Create functions, so the factory hooks are tested along with the looks. The
 * shared fixture opens one browser window. Item tests also turn off the feature that selects the
 * newer menu, while the entry and main page tests leave it alone. Styles are read back after
 * repeated updates or theme changes, because the platform's own code runs again each time.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/extensions/pelva_extension_menu_item_view.h"
#include "browser/ui/views/extensions/pelva_extensions_menu_colors.h"
#include "browser/ui/views/extensions/pelva_extensions_menu_entry_view.h"
#include "browser/ui/views/extensions/pelva_extensions_menu_main_page_view.h"
#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"
#include "chrome/browser/ui/ui_features.h"
#include "components/vector_icons/pelva_vector_icons.h"
#include "ui/color/color_provider.h"
#include "ui/views/border.h"
#include "ui/views/controls/button/hover_button.h"
#include "ui/views/controls/button/image_button.h"
#include "ui/views/controls/button/toggle_button.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/view_class_properties.h"

namespace {

// Shared by the controllers and the model, so that pinning this id in the model affects the item
// under test.
constexpr char kExtensionId[] = "abcdefghijklmnopabcdefghijklmnop";

class PelvaExtensionsMenuViewsTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    browser_ = AddWindow();
  }

  Browser* browser_ = nullptr;
};

class PelvaExtensionMenuItemViewTest : public PelvaExtensionsMenuViewsTest {
 protected:
  // Done in the constructor because it runs before SetUp, so the feature is already off when the
  // browser window is created.
  PelvaExtensionMenuItemViewTest() {
    // The older menu is the one with items.
    features_.InitAndDisableFeature(features::kExtensionsMenuAccessControl);
  }

  // Goes through the platform's factory rather than naming the system's class, so a missing hook
  // would give a plain item and fail the class check.
  std::unique_ptr<ExtensionMenuItemView> MakeItem(bool allow_pinning) {
    return ExtensionMenuItemView::Create(
        browser_,
        std::make_unique<ToolbarActionViewController>(kExtensionId),
        allow_pinning);
  }

  base::test::ScopedFeatureList features_;
};

TEST_F(PelvaExtensionMenuItemViewTest, ItemsAreTheSystemsThroughTheHooks) {
  EXPECT_TRUE(MakeItem(true)->IsA(PelvaExtensionMenuItemView::MetaData()));
  EXPECT_STREQ(PelvaExtensionMenuItemView::MetaData()->file,
               "pelva/browser/ui/views/extensions/"
               "pelva_extension_menu_item_view");
}

// With pinning not allowed there is no pin button, and both the constructor and a direct update
// must cope with the null pointer.
TEST_F(PelvaExtensionMenuItemViewTest, WithoutPinButtonNothingIsRestyled) {
  std::unique_ptr<ExtensionMenuItemView> item = MakeItem(false);
  EXPECT_EQ(item->pin_button(), nullptr);
  item->UpdatePinButton(false, true);
  EXPECT_EQ(item->pin_button(), nullptr);
}

TEST_F(PelvaExtensionMenuItemViewTest, PinnedOrNotOneImageInEveryState) {
  ToolbarActionsModel* model = ToolbarActionsModel::Get(browser_->profile());
  for (const bool pinned : {false, true}) {
    SCOPED_TRACE(pinned);
    // Set before the item is made, because the item's constructor reads the pinned state from the
    // model.
    model->SetActionPinned(kExtensionId, pinned);
    std::unique_ptr<ExtensionMenuItemView> item = MakeItem(true);
    views::ImageButton* pin = item->pin_button();
    ASSERT_TRUE(pin);
    // The platform's state came through from the model at construction.
    EXPECT_EQ(item->pin_button_toggled(), pinned);
    for (views::Button::ButtonState state :
         {views::Button::STATE_NORMAL, views::Button::STATE_HOVERED,
          views::Button::STATE_PRESSED, views::Button::STATE_DISABLED}) {
      const ui::ImageModel image = pin->GetImageModel(state);
      EXPECT_EQ(image.vector_icon(), &kTivraPinIcon);
      EXPECT_EQ(image.color_id(), kColorExtensionsMenuAccent);
    }
    EXPECT_EQ(pin->GetInsets(), gfx::Insets::TLBR(0, 4, 0, 4));
    // The icon's size plus 4 + 4 of padding; a fixed size left over from the platform would
    // generally break this sum.
    EXPECT_EQ(pin->GetPreferredSize().width(),
              pin->GetImageModel(views::Button::STATE_NORMAL).size() + 8);
    auto* highlight = static_cast<views::RoundRectHighlightPathGenerator*>(
        pin->GetProperty(views::kHighlightPathGeneratorKey));
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight->radius(), 4);
  }
  // A force-pinned item has its button disabled, so the disabled state's image is the one that
  // matters here.
  model->SetActionForcePinned(kExtensionId, true);
  std::unique_ptr<ExtensionMenuItemView> forced = MakeItem(true);
  EXPECT_FALSE(forced->pin_button_enabled());
  EXPECT_EQ(
      forced->pin_button()->GetImageModel(views::Button::STATE_DISABLED)
          .vector_icon(),
      &kTivraPinIcon);
}

TEST_F(PelvaExtensionsMenuViewsTest, EntryContextButtonAfterEveryUpdate) {
  // The entry takes a bare pointer to the controller, which is declared first and so is destroyed
  // after the entry.
  ToolbarActionViewController controller(kExtensionId);
  std::unique_ptr<ExtensionsMenuEntryView> entry =
      ExtensionsMenuEntryView::Create(browser_, false, &controller,
                                      base::RepeatingCallback<void(bool)>(),
                                      views::Button::PressedCallback());
  ASSERT_TRUE(entry->IsA(PelvaExtensionsMenuEntryView::MetaData()));
  EXPECT_TRUE(entry->site_permissions_button()->GetProperty(
      views::kHighlightPathGeneratorKey));
  ASSERT_TRUE(entry->site_access_toggle()->GetProperty(views::kMarginsKey));
  EXPECT_EQ(*entry->site_access_toggle()->GetProperty(views::kMarginsKey),
            gfx::Insets::TLBR(0, 20, 0, 0));

  // Pinned, unpinned and pinned again, so both changes of state are covered and a style applied
  // only on the first update would be caught.
  for (const bool pinned : {true, false, true}) {
    SCOPED_TRACE(pinned);
    entry->Update({.site_access_on = !pinned, .is_action_pinned = pinned});
    HoverButton* button = entry->context_menu_button();
    // Compares the two states with each other and names no icon, since the platform chooses the
    // hovered image.
    EXPECT_EQ(button->GetImageModel(views::Button::STATE_NORMAL).vector_icon(),
              button->GetImageModel(views::Button::STATE_HOVERED)
                  .vector_icon());
    EXPECT_EQ(button->GetPreferredSize(), gfx::Size(26, 26));
    ASSERT_TRUE(button->GetProperty(views::kMarginsKey));
    EXPECT_EQ(*button->GetProperty(views::kMarginsKey),
              gfx::Insets::TLBR(0, 20, 0, 0));
    EXPECT_EQ(button->GetHorizontalAlignment(),
              views::HorizontalAlignment::kCenter);
    // A dynamic_cast tells the circle from other generators; checking for a property alone would
    // accept a rounded rectangle.
    EXPECT_NE(dynamic_cast<views::CircleHighlightPathGenerator*>(
                  button->GetProperty(views::kHighlightPathGeneratorKey)),
              nullptr);
  }
}

TEST_F(PelvaExtensionsMenuViewsTest, MainPageSettingsIconAndAccentPerTheme) {
  std::unique_ptr<ExtensionsMenuMainPageView> page =
      ExtensionsMenuMainPageView::Create(browser_);
  ASSERT_TRUE(page->IsA(PelvaExtensionsMenuMainPageView::MetaData()));
  auto* foot = static_cast<HoverButton*>(page->children().back().get());
  EXPECT_EQ(foot->GetImageModel(views::Button::STATE_NORMAL).vector_icon(),
            &kTivraSettingsIcon);
  EXPECT_EQ(foot->GetImageModel(views::Button::STATE_NORMAL).color_id(),
            ui::kColorMenuIcon);

  // Two accents in turn show that the track colour is fetched again at each theme change and not
  // kept from the first.
  for (const SkColor accent : {SkColor{0xFF3050F0}, SkColor{0xFF90A0FF}}) {
    ui::ColorProvider provider;
    provider.AddMixer().Set(kColorExtensionsMenuAccent, accent);
    page->SetColorProvider(&provider);
    page->PropagateThemeChanged();
    EXPECT_EQ(page->site_settings_toggle()->GetTrackOnColor(), accent);
    EXPECT_EQ(page->site_settings_toggle()->GetThumbOnColor(), SK_ColorWHITE);
    // The provider lives for one pass of the loop, so the page must let go of it before it is
    // destroyed.
    page->SetColorProvider(nullptr);
  }
}

TEST_F(PelvaExtensionsMenuViewsTest, MainPageWithoutItsFootButtonDies) {
  // The death test's statement runs in a child process, so the flag is set beforehand for the
  // child to see, and cleared afterwards in this process so that later tests get their foot button
  // back.
  ExtensionsMenuMainPageView::SetOmitFootButtonForTesting(true);
  // The constructor's three checks share this message, so the match shows that one of them fired
  // but not which.
  EXPECT_DEATH(PelvaExtensionsMenuMainPageView page(browser_),
               "no foot button");
  ExtensionsMenuMainPageView::SetOmitFootButtonForTesting(false);
}

}  // namespace
