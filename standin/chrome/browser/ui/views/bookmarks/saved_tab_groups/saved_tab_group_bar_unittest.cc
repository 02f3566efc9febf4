/*
 * Drives a SavedTabGroupBar through the profile's saved tab group model and checks what the bar
 * then shows: the order, titles, open state and positions of its buttons, and where the window's
 * focus is. A bar made on the fixture's browser follows the same model that the tests change, so
 * each model call is checked on the bar straight away, with no message loop run in between. The
 * bars are locals of a test or children of a local widget, so they go before the fixture's browser
 * and profile. The last test needs no fixture and uses a model of its own.
 */
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "chrome/browser/saved_tab_groups/saved_tab_group_model_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_button.h"
#include "chrome/test/base/testing_profile.h"
#include "components/saved_tab_groups/saved_tab_group_model.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/widget/widget.h"

namespace {

using tab_groups::SavedTabGroup;
using tab_groups::TabGroupColorId;

class SavedTabGroupBarTest : public testing::Test {
 protected:
  tab_groups::SavedTabGroupModel* model() {
    return SavedTabGroupModelFactory::GetForProfile(&profile_);
  }

  base::Uuid Save(const std::u16string& title) {
    SavedTabGroup group(title, TabGroupColorId::kBlue);
    // Copied out before the add, because the group is moved into the model and can't be read after
    // that.
    const base::Uuid guid = group.saved_guid();
    model()->Add(std::move(group));
    return guid;
  }

  // The buttons' titles, in order; "?" for a child that is no button.
  static std::vector<std::string> Titles(const SavedTabGroupBar& bar) {
    std::vector<std::string> titles;
    // The type is checked before the cast, since a bar may hold views of other kinds, for which
    // the cast would be undefined.
    for (const auto& child : bar.children()) {
      titles.push_back(
          child->IsA(SavedTabGroupButton::MetaData())
              ? base::UTF16ToUTF8(
                    static_cast<SavedTabGroupButton*>(child.get())->GetText())
              : "?");
    }
    return titles;
  }

  // Members go in reverse order: the browser first, then the profile it was built on, and last the
  // task environment, which is there for the whole life of both.
  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  Browser browser_{&profile_};
};

// One group is saved before the bar is made and one after, so both the constructor's buttons and
// those added on the model's notice are covered. `button` is held across the update to show that
// the same view is changed in place, not replaced; it isn't used once its group is removed.
TEST_F(SavedTabGroupBarTest, AButtonPerSavedGroupThatFollowsTheModel) {
  const base::Uuid trip = Save(u"Trip");
  SavedTabGroupBar bar(&browser_, /*animations_enabled=*/true);
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"Trip"}));
  SavedTabGroupButton* button = bar.GetButton(trip);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->browser(), &browser_);
  EXPECT_TRUE(button->animations_enabled());

  const base::Uuid work = Save(u"Work");
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"Trip", "Work"}));

  model()->UpdateVisualData(
      trip, tab_groups::TabGroupVisualData(u"Trips", TabGroupColorId::kRed));
  EXPECT_EQ(button->GetText(), u"Trips");
  EXPECT_EQ(button->tab_group_color_id(), TabGroupColorId::kRed);

  const tab_groups::TabGroupId local = tab_groups::TabGroupId::GenerateNew();
  // Opening ties `work` to a local id. The close below names only that local id, so the model has
  // to find the saved group from it.
  model()->OnGroupOpenedInTabStrip(work, local);
  EXPECT_TRUE(bar.GetButton(work)->is_group_in_tabstrip());
  EXPECT_FALSE(button->is_group_in_tabstrip());
  model()->OnGroupClosedInTabStrip(local);
  EXPECT_FALSE(bar.GetButton(work)->is_group_in_tabstrip());

  model()->Remove(trip);
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"Work"}));
  EXPECT_EQ(bar.GetButton(trip), nullptr);

  // Ids the model does not know change nothing.
  const base::Uuid unknown = base::Uuid::GenerateRandomV4();
  model()->Remove(unknown);
  model()->UpdateVisualData(unknown, tab_groups::TabGroupVisualData());
  model()->OnGroupOpenedInTabStrip(unknown, local);
  // `local` was given up by the earlier close, and opening an unknown group did not take it, so
  // this close finds no group.
  model()->OnGroupClosedInTabStrip(local);
  EXPECT_EQ(Titles(bar), (std::vector<std::string>{"Work"}));
  EXPECT_EQ(model()->saved_tab_groups().size(), 1u);
}

TEST_F(SavedTabGroupBarTest, ButtonsSitInARowEightApart) {
  Save(u"Trip");
  Save(u"Work");
  SavedTabGroupBar bar(&browser_, /*animations_enabled=*/false);
  const int first = bar.children()[0]->GetPreferredSize().width();
  const int second = bar.children()[1]->GetPreferredSize().width();
  // Two buttons have one gap between them and none at the ends. Were each button 40 wide, the row
  // would be 40 + 8 + 40 = 88 wide and the second button would start at 48.
  EXPECT_EQ(bar.GetPreferredSize().width(), first + 8 + second);
  // The bar is in no widget here, so the test sizes it and lays it out by hand before reading
  // positions.
  bar.SetBoundsRect(gfx::Rect(0, 0, 400, 28));
  bar.Layout();
  EXPECT_EQ(bar.children()[0]->bounds().x(), 0);
  EXPECT_EQ(bar.children()[1]->bounds().x(), first + 8);
}

TEST_F(SavedTabGroupBarTest, NoButtonsWithoutAProfilesGroups) {
  Save(u"Trip");
  // The group saved above belongs to the regular profile, and a bar for the off-the-record profile
  // made from it must not show it.
  Browser private_window(profile_.GetPrimaryOTRProfile(true));
  SavedTabGroupBar private_bar(&private_window, true);
  EXPECT_TRUE(private_bar.children().empty());
  SavedTabGroupBar bare;
  EXPECT_TRUE(bare.children().empty());
}

// One local group belongs to one saved group: opening a second saved group
// as it closes the first, which hears of it, and closing the local group
// leaves neither open.
TEST_F(SavedTabGroupBarTest, ALocalGroupIsOpenAsOneSavedGroupOnly) {
  const base::Uuid trip = Save(u"Trip");
  const base::Uuid work = Save(u"Work");
  SavedTabGroupBar bar(&browser_, /*animations_enabled=*/false);
  const tab_groups::TabGroupId local = tab_groups::TabGroupId::GenerateNew();
  model()->OnGroupOpenedInTabStrip(trip, local);
  // Names only `work`, yet the button of `trip` must change too, because `local` moves from one
  // group to the other.
  model()->OnGroupOpenedInTabStrip(work, local);
  EXPECT_FALSE(bar.GetButton(trip)->is_group_in_tabstrip());
  EXPECT_TRUE(bar.GetButton(work)->is_group_in_tabstrip());
  EXPECT_FALSE(model()->Get(trip)->local_group_id());
  EXPECT_EQ(model()->Get(local)->saved_guid(), work);

  // Opened again as the id it has: it stays open.
  model()->OnGroupOpenedInTabStrip(work, local);
  EXPECT_TRUE(bar.GetButton(work)->is_group_in_tabstrip());

  // One close is enough although `local` was opened three times: the model keeps a link to the id,
  // not a count of openings.
  model()->OnGroupClosedInTabStrip(local);
  EXPECT_FALSE(bar.GetButton(work)->is_group_in_tabstrip());
  EXPECT_EQ(model()->Get(local), nullptr);
}

// A group saved later gets its button after the other buttons, ahead of
// views the bar's owner added, and after a leading view that is a child.
TEST_F(SavedTabGroupBarTest, NewButtonsGoAfterTheButtonsOnly) {
  for (bool leading_child : {false, true}) {
    SCOPED_TRACE(leading_child);
    SavedTabGroupBar bar(&browser_, /*animations_enabled=*/false);
    views::View* leading = nullptr;
    if (leading_child) {
      leading = bar.AddChildView(std::make_unique<views::View>());
      bar.set_leading_view(leading);
    }
    // Added while the bar has no buttons yet, so a bar that simply appended new buttons would put
    // them after this view and fail.
    views::View* extra = bar.AddChildView(std::make_unique<views::View>());
    const base::Uuid trip = Save(u"Trip");
    const base::Uuid work = Save(u"Work");
    std::vector<views::View*> expected;
    if (leading) {
      expected.push_back(leading);
    }
    expected.push_back(bar.GetButton(trip));
    expected.push_back(bar.GetButton(work));
    expected.push_back(extra);
    std::vector<views::View*> children;
    for (const auto& child : bar.children()) {
      children.push_back(child.get());
    }
    EXPECT_EQ(children, expected);
    // Both rounds share the fixture's model. Groups left in it would give the next round's bar its
    // buttons at construction, ahead of the views that round adds.
    model()->Remove(trip);
    model()->Remove(work);
  }
}

// The bar's buttons may hold the window's focus; a button, or the bar,
// leaving the window takes the focus with it.
TEST_F(SavedTabGroupBarTest, NoFocusLeftOnAButtonThatIsGone) {
  const base::Uuid trip = Save(u"Trip");
  const base::Uuid work = Save(u"Work");
  // The widget is a local, so the test has to be its owner; one that deleted itself on closing
  // would free an object on the stack.
  views::Widget widget(
      views::Widget::InitParams(views::Widget::InitParams::TYPE_WINDOW,
                                views::Widget::InitParams::CLIENT_OWNS_WIDGET));
  views::View* contents =
      widget.SetContentsView(std::make_unique<views::View>());
  views::View* holder = contents->AddChildView(std::make_unique<views::View>());
  auto* bar = holder->AddChildView(
      std::make_unique<SavedTabGroupBar>(&browser_, false));
  views::FocusManager* focus = widget.GetFocusManager();

  focus->SetFocusedView(bar->GetButton(trip));
  // Takes away the very view that has the focus. A focus manager that kept it would point at a
  // button no longer in the window.
  model()->Remove(trip);
  EXPECT_EQ(focus->GetFocusedView(), nullptr);

  // The bar's holder goes while a button has the focus.
  focus->SetFocusedView(bar->GetButton(work));
  // The focused button is two levels below the removed view, so clearing the focus has to cover
  // descendants as well. The returned owner is dropped, which destroys the holder, the bar and its
  // buttons, so `bar` can't be used from here on.
  contents->RemoveChildViewT(holder);
  EXPECT_EQ(focus->GetFocusedView(), nullptr);
}

// An observer, a bar among them, left in the model when it goes is caught.
TEST(SavedTabGroupModelDeathTest, GoingWithAnObserverLeftIsCaught) {
  // This style runs the test binary anew for the child process instead of carrying on from a fork,
  // which holds up when other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Observer : tab_groups::SavedTabGroupModelObserver {
  } observer;
  // The model goes at the inner closing brace with the observer still added. The observer is
  // declared outside, so it is alive at that point and only the model's own check can end the
  // process.
  EXPECT_DEATH(
      {
        tab_groups::SavedTabGroupModel model;
        model.AddObserver(&observer);
      },
      "observers still in it");
}

}  // namespace
