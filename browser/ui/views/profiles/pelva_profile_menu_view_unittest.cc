/*
 * Checks the private and the regular or guest menus against real window lists. Tests add windows
 * for a profile, open a menu with Open, read its header and buttons, then press a button and look
 * at each window's close count. The last test goes through ProfileMenuViewBase::ShowBubble
 * instead, to check which menu class each kind of profile gets. Widgets from both routes are
 * collected in widgets_ and closed in TearDown.
 */
#include "browser/ui/views/profiles/pelva_profile_menu_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/test/metrics/user_action_tester.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/profiles/pelva_incognito_menu_view.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "chrome/app/vector_icons/vector_icons.h"
#include "chrome/test/base/testing_profile.h"
#include "components/profile_metrics/browser_profile_type.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/color/color_id.h"
#include "ui/views/widget/widget.h"

namespace {

class PelvaProfileMenusTest : public BrowserWindowTestBase {
 protected:
  // `true` creates the private profile on first use; later calls get the same one, so windows
  // added with it share a profile.
  Profile* Private() { return profile_->GetPrimaryOTRProfile(true); }
  // Built on first use and kept in guest_, so repeated calls in a test return one profile and its
  // windows count together.
  Profile* Guest() {
    if (!guest_) {
      TestingProfile::Builder builder;
      builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
      guest_ = builder.Build();
    }
    return guest_.get();
  }
  // The menu built and in its bubble widget.
  template <typename Menu>
  Menu* Open(Browser* browser) {
    auto menu = std::make_unique<Menu>(nullptr, browser);
    menu->Init();
    // Taken before the move below, which hands the menu to its bubble. The pointer holds until the
    // widget is closed, in TearDown at the latest.
    Menu* raw = menu.get();
    widgets_.push_back(
        views::BubbleDialogDelegateView::CreateBubble(std::move(menu)));
    return raw;
  }
  // The menus go before the base class tears down, because a menu must not outlive its browser.
  void TearDown() override {
    for (views::Widget* widget : widgets_) {
      widget->CloseNow();
    }
    BrowserWindowTestBase::TearDown();
  }
  static std::u16string Label(int id, int count) {
    return l10n_util::GetStringFUTF16(id, base::UTF8ToUTF16(std::to_string(count)));
  }

  ScopedShippedStrings strings_;
  std::unique_ptr<TestingProfile> guest_;
  std::vector<views::Widget*> widgets_;
};

// The menu has the same header and single button with 1 private window as with 3, and one press
// closes all of them but not the regular window.
TEST_F(PelvaProfileMenusTest, PrivateMenuHasItsHeaderAndOneExitButton) {
  Browser* regular = AddWindow();
  std::vector<Browser*> privates;
  for (int count : {1, 3}) {
    // Tops up the windows left from the previous round: 1 is added first, then 2 more to make 3.
    while (static_cast<int>(privates.size()) < count) {
      privates.push_back(AddWindow(Browser::TYPE_NORMAL, Private()));
    }
    SCOPED_TRACE(count);
    auto* menu = Open<PelvaIncognitoMenuView>(privates.front());
    EXPECT_EQ(menu->identity().title, l10n_util::GetStringUTF16(59220));
    EXPECT_FALSE(menu->identity().title.empty());
    EXPECT_EQ(menu->identity().profile_image.vector_icon(),
              &kIncognitoProfileIcon);
    EXPECT_EQ(menu->identity().profile_image.color_id(),
              ui::kColorLabelForeground);
    EXPECT_TRUE(menu->has_feature_buttons_container());
    ASSERT_EQ(menu->feature_buttons().size(), 1u);
    EXPECT_EQ(menu->feature_buttons()[0].label,
              l10n_util::GetStringUTF16(59218));
    EXPECT_EQ(menu->feature_buttons()[0].icon, &kCloseOldIcon);
    EXPECT_EQ(menu->feature_buttons()[0].icon_to_image_ratio, 1.0f);
  }

  // Counts only actions recorded from here on, so it has to exist before the press.
  base::UserActionTester actions;
  auto* menu = Open<PelvaIncognitoMenuView>(privates.front());
  menu->PressFeatureButtonForTesting(0);
  // One action for the press, not one for each of the 3 windows.
  EXPECT_EQ(actions.GetActionCount("IncognitoMenu_ExitClicked"), 1);
  for (Browser* browser : privates) {
    EXPECT_EQ(WindowOf(browser)->close_count(), 1);
  }
  EXPECT_EQ(WindowOf(regular)->close_count(), 0);
}

TEST_F(PelvaProfileMenusTest, RegularMenuOffersToCloseTwoOrMoreWindows) {
  // Each row gives running totals, since windows are only added between rows; a row with fewer
  // than the one before would not match what is open. In the last row 3 regular and 2 private
  // windows make the 5 on the label.
  const struct {
    int normal;
    int privates;
    int shown;  // 0: no button
  } kCases[] = {{1, 0, 0}, {1, 1, 2}, {2, 1, 3}, {3, 2, 5}};  // cumulative
  std::vector<Browser*> normal;
  std::vector<Browser*> privates;
  for (const auto& c : kCases) {
    // Packs both totals into one number: 2 regular and 1 private read as 21.
    SCOPED_TRACE(c.normal * 10 + c.privates);
    while (static_cast<int>(normal.size()) < c.normal) {
      normal.push_back(AddWindow());
    }
    while (static_cast<int>(privates.size()) < c.privates) {
      privates.push_back(AddWindow(Browser::TYPE_NORMAL, Private()));
    }
    auto* menu = Open<PelvaProfileMenuView>(normal.front());
    // A lone window has no button, so the row ends before the checks that index the first one.
    if (!c.shown) {
      EXPECT_TRUE(menu->feature_buttons().empty()) << "nothing else either";
      continue;
    }
    ASSERT_EQ(menu->feature_buttons().size(), 1u);
    EXPECT_EQ(menu->feature_buttons()[0].label, Label(2453, c.shown));
    EXPECT_EQ(menu->feature_buttons()[0].icon, &kCloseOldIcon);
  }
  AddWindow(Browser::TYPE_NORMAL, Guest());  // another profile's
  Open<PelvaProfileMenuView>(normal.front())->PressFeatureButtonForTesting(0);
  // All 5 windows, private ones included, are closed exactly once by the single press.
  for (Browser* browser : normal) {
    EXPECT_EQ(WindowOf(browser)->close_count(), 1);
  }
  for (Browser* browser : privates) {
    EXPECT_EQ(WindowOf(browser)->close_count(), 1);
  }
}

// One window is enough here, where a regular profile needs two.
TEST_F(PelvaProfileMenusTest, GuestMenuAlwaysOffersToCloseItsWindows) {
  Browser* guest = AddWindow(Browser::TYPE_NORMAL, Guest());
  auto* menu = Open<PelvaProfileMenuView>(guest);
  EXPECT_FALSE(menu->identity().title.empty()) << "the platform's identity";
  ASSERT_EQ(menu->feature_buttons().size(), 1u);
  EXPECT_EQ(menu->feature_buttons()[0].label, Label(2449, 1));
  // Proves that the text really carries the number; without it, the label check above would pass
  // for any count.
  EXPECT_NE(Label(2449, 1), Label(2449, 2));
  menu->PressFeatureButtonForTesting(0);
  EXPECT_EQ(WindowOf(guest)->close_count(), 1);
  EXPECT_EQ(menu->GetClassName(), "PelvaProfileMenuView");
}

// The guest row expects the platform's own class, which is what a null from CreatePelvaProfileMenu
// leads to.
TEST_F(PelvaProfileMenusTest, ShowRoutineMakesTheSystemsMenus) {
  const struct {
    Profile* profile;
    const views::ClassMetaData* menu;
  } kCases[] = {
      {profile_.get(), PelvaProfileMenuView::MetaData()},
      {Private(), PelvaIncognitoMenuView::MetaData()},
      {Guest(), ProfileMenuView::MetaData()},  // the platform's
  };
  for (const auto& c : kCases) {
    views::Widget* widget = ProfileMenuViewBase::ShowBubble(
        nullptr, AddWindow(Browser::TYPE_NORMAL, c.profile));
    widgets_.push_back(widget);
    EXPECT_TRUE(widget->IsVisible());
    // Metadata identifies the exact class, so a PelvaProfileMenuView would not pass for its parent
    // ProfileMenuView.
    EXPECT_EQ(widget->GetContentsView()->GetClassMetaData(), c.menu);
  }
}

}  // namespace
