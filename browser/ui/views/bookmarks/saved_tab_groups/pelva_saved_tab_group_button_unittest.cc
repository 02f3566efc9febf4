#include "browser/ui/views/bookmarks/saved_tab_groups/pelva_saved_tab_group_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kHeight = 20;

views::View* AddSized(views::View& parent,
                      std::unique_ptr<views::View> view,
                      int width) {
  view->SetPreferredSize(gfx::Size(width, kHeight));
  return parent.AddChildView(std::move(view));
}

// A bar with buttons 40 and 60 wide and, between them, a view of another
// class that the search must skip.
class SavedTabGroupDropTest : public testing::Test {
 protected:
  void AddButtons() {
    first_ = AddSized(bar_, std::make_unique<PelvaSavedTabGroupButton>(), 40);
    AddSized(bar_, std::make_unique<views::View>(), 500);
    second_ = AddSized(bar_, std::make_unique<PelvaSavedTabGroupButton>(), 60);
  }

  SavedTabGroupBar bar_;
  views::View* first_ = nullptr;
  views::View* second_ = nullptr;
};

TEST_F(SavedTabGroupDropTest, ButtonsCheckAsBothClassesAndOthersAreSkipped) {
  AddButtons();
  EXPECT_TRUE(first_->IsA(SavedTabGroupButton::MetaData()));
  EXPECT_TRUE(first_->IsA(PelvaSavedTabGroupButton::MetaDataInstance()));
  EXPECT_EQ(first_->GetClassName(), "PelvaSavedTabGroupButton");
  EXPECT_EQ(PelvaSavedTabGroupButton::MetaDataInstance(),
            PelvaSavedTabGroupButton::MetaDataInstance());
  EXPECT_STREQ(PelvaSavedTabGroupButton::MetaDataInstance()->file,
               "pelva/browser/ui/views/bookmarks/saved_tab_groups/"
               "pelva_saved_tab_group_button");
  // The platform's own button is not the system's.
  SavedTabGroupButton platform;
  EXPECT_FALSE(platform.IsA(PelvaSavedTabGroupButton::MetaDataInstance()));
  EXPECT_EQ(CollectSavedTabGroupButtons(bar_),
            (std::vector<views::View*>{first_, second_}));
}

TEST_F(SavedTabGroupDropTest, DropIndex) {
  EXPECT_EQ(CalculateSavedTabGroupDropIndex(bar_, 50), -1) << "no buttons";
  AddButtons();
  static constexpr struct {
    int x;
    int index;
  } kCases[] = {{10, -1}, {47, -1}, {48, 0}, {50, 0}, {115, 0}, {116, 1},
                {200, 1}};
  for (const auto& c : kCases) {
    EXPECT_EQ(CalculateSavedTabGroupDropIndex(bar_, c.x), c.index)
        << "x = " << c.x;
  }
}

TEST_F(SavedTabGroupDropTest, DropPositionWithoutButtons) {
  EXPECT_EQ(GetSavedTabGroupDropX(bar_, 40), 0) << "no leading view";
  views::View leading;
  leading.SetPreferredSize(gfx::Size(30, kHeight));
  bar_.set_leading_view(&leading);
  EXPECT_EQ(GetSavedTabGroupDropX(bar_, 20), 0);
  EXPECT_EQ(GetSavedTabGroupDropX(bar_, 40), 38);
}

// The leading view is the bar's first child: the drop point counts it once,
// in the start, and then only the buttons before the drop.
TEST_F(SavedTabGroupDropTest, DropPositionCountsALeadingChildOnce) {
  views::View* leading =
      AddSized(bar_, std::make_unique<views::View>(), 30);
  bar_.set_leading_view(leading);
  AddButtons();
  static constexpr struct {
    int x;
    int drop_x;
  } kCases[] = {
      {20, 0},                           // before the start
      {40, 38},                          // before the first button
      {38 + 50, 38 + 48},                // after the first
      {38 + 200, 38 + 48 + 68},          // after the second
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GetSavedTabGroupDropX(bar_, c.x), c.drop_x) << "x = " << c.x;
  }
}

}  // namespace
