/*
 * Checks where a dropped group lands in the saved tab group bar and how the system's buttons look.
 * The drop tests give their views a preferred size and never lay the bar out, so the expected
 * figures are sums of preferred widths with 8 pixels added to each counted view. The look tests
 * need a window, since a button outside one sets no look: their fixture shows a widget, gives it a
 * colour provider with one known blue, and reads colours, borders and sizes back from buttons
 * added to it.
 */
#include "browser/ui/views/bookmarks/saved_tab_groups/pelva_saved_tab_group_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chrome/browser/ui/tabs/tab_group_theme.h"
#include "components/saved_tab_groups/saved_tab_group.h"
#include "ui/color/color_provider.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace {

constexpr int kHeight = 20;

// Hands the view to the parent and returns a bare pointer, which is good only while the parent
// keeps the child.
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
    // Were this 500-wide view counted, the second button's figures would jump far from the
    // expected ones, so a search that fails to skip it shows at once.
    AddSized(bar_, std::make_unique<views::View>(), 500);
    second_ = AddSized(bar_, std::make_unique<PelvaSavedTabGroupButton>(), 60);
  }

  SavedTabGroupBar bar_;
  // Both point at children bar_ owns, and stay null until AddButtons runs.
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
  // Each button takes its width plus 8, so the first ends at 40 + 8 = 48 and the second at 48 + 60
  // + 8 = 116. A drop at 47 falls short of the first end and gives -1, 48 gives 0, 115 still gives
  // 0 and 116 gives 1. Beyond the last button, as at 200, the index stays at 1.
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
  // Named as the leading view but not added as a child, so its width counts only in the start: 30
  // + 8 = 38. A drop at 20 lies before the start and gives 0; one at 40 gives 38.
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
  // The start is 38 again; the first button adds 48 and the second 68. A drop at 88 is 50 past the
  // start, beyond 48, so the result is 86; one at 238 is 200 past it, beyond 116, so the result is
  // 154.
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

// The system's look, set whenever the button's data or theme changes in a
// window.
class PelvaSavedTabGroupButtonLookTest : public views::ViewsTestBase {
 protected:
  void SetUp() override {
    views::ViewsTestBase::SetUp();
    widget_ = CreateTestWidget();
    widget_->Show();
    row_ = widget_->SetContentsView(std::make_unique<views::View>());
    // The widget gets a pointer to a fixture member, which must outlive it; provider_ does, as
    // TearDown resets the widget first.
    widget_->SetColorProvider(&provider_);
    const ui::ColorId blue = GetTabGroupBookmarkColorId(
        tab_groups::TabGroupColorId::kBlue, /*frame_active=*/true);
    provider_.AddMixer().Set(blue, kBlue);
  }
  void TearDown() override {
    // The widget has to go before the base class takes down the environment it runs in.
    widget_.reset();
    views::ViewsTestBase::TearDown();
  }

  // The tests never press the button, so an empty callback and a null browser will do. The theme
  // change is sent by hand so the look is set from provider_ before a test reads it.
  PelvaSavedTabGroupButton* Add(const tab_groups::SavedTabGroup& group) {
    auto* button = row_->AddChildView(std::make_unique<PelvaSavedTabGroupButton>(
        group, views::Button::PressedCallback(), nullptr, false));
    button->PropagateThemeChanged();
    return button;
  }

  static constexpr SkColor kBlue = SkColorSetARGB(0xFF, 0x10, 0x20, 0xC0);
  ui::ColorProvider provider_;
  std::unique_ptr<views::Widget> widget_;
  views::View* row_ = nullptr;
};

TEST_F(PelvaSavedTabGroupButtonLookTest, TintedInTheGroupsColour) {
  tab_groups::SavedTabGroup group(u"Trip", tab_groups::TabGroupColorId::kBlue);
  PelvaSavedTabGroupButton* button = Add(group);
  const ui::ColorId blue = GetTabGroupBookmarkColorId(
      tab_groups::TabGroupColorId::kBlue, /*frame_active=*/true);
  EXPECT_EQ(button->GetTextColorId(views::Button::STATE_NORMAL), blue);
  EXPECT_EQ(button->GetTextColorId(views::Button::STATE_DISABLED), blue);

  // The cast is unchecked and the assertion after it catches only null, so this type must follow
  // the background class the button really uses.
  auto* background =
      static_cast<const views::RoundedRectBackground*>(button->background());
  ASSERT_TRUE(background);
  EXPECT_EQ(background->color(), SkColorSetA(kBlue, 0x26));
  EXPECT_EQ(background->radius(), 4);
  EXPECT_EQ(background->for_border_thickness(), 1);
  auto* padded = static_cast<const views::PaddedBorder*>(button->GetBorder());
  ASSERT_TRUE(padded);
  EXPECT_EQ(padded->padding(), gfx::Insets::TLBR(4, 8, 4, 8));
  EXPECT_EQ(padded->inner()->GetInsets(), gfx::Insets(1));
  EXPECT_TRUE(button->GetProperty(views::kHighlightPathGeneratorKey));

  // In a window painted inactive, the inactive variant.
  widget_->Deactivate();
  button->PropagateThemeChanged();
  EXPECT_EQ(button->GetTextColorId(views::Button::STATE_NORMAL),
            GetTabGroupBookmarkColorId(tab_groups::TabGroupColorId::kBlue,
                                       /*frame_active=*/false));
}

TEST_F(PelvaSavedTabGroupButtonLookTest, OpenGroupIsOutlinedInTheSameRoom) {
  tab_groups::SavedTabGroup group(u"Trip", tab_groups::TabGroupColorId::kBlue);
  PelvaSavedTabGroupButton* button = Add(group);
  const gfx::Size closed = button->GetPreferredSize();
  // Four letters at 7 make 28, and 8 of padding plus 1 of inner border on either side make 18, so
  // 46 wide; 16 plus twice 4 + 1 is 26 high.
  EXPECT_EQ(closed, gfx::Size(4 * 7 + 2 * 9, 16 + 2 * 5));

  // Having a local group id is what makes the group count as open; UpdateButtonData then passes
  // the change to the button.
  group.SetLocalGroupId(tab_groups::TabGroupId::GenerateNew());
  button->UpdateButtonData(group);
  EXPECT_EQ(button->GetPreferredSize(), closed) << "neighbours stay put";
  auto* padded = static_cast<const views::PaddedBorder*>(button->GetBorder());
  ASSERT_TRUE(padded);
  auto* outline =
      static_cast<const views::SolidRoundedRectBorder*>(padded->inner());
  EXPECT_EQ(outline->thickness(), 1);
  EXPECT_EQ(outline->corner_radius(), 4);
  EXPECT_EQ(outline->color(), SkColorSetA(kBlue, 0x99));
}

TEST_F(PelvaSavedTabGroupButtonLookTest, UntitledGroupIsASmallSquare) {
  PelvaSavedTabGroupButton* button =
      Add(tab_groups::SavedTabGroup(u"", tab_groups::TabGroupColorId::kRed));
  EXPECT_EQ(button->GetPreferredSize(), gfx::Size(20, 20));
}

// Even an explicit theme change must leave the background and text colour unset when there is no
// widget to supply colours.
TEST_F(PelvaSavedTabGroupButtonLookTest, OutsideAWindowNothingIsSet) {
  PelvaSavedTabGroupButton button(
      tab_groups::SavedTabGroup(u"Trip", tab_groups::TabGroupColorId::kBlue),
      views::Button::PressedCallback(), nullptr, false);
  button.PropagateThemeChanged();
  EXPECT_EQ(button.background(), nullptr);
  EXPECT_EQ(button.GetTextColorId(views::Button::STATE_NORMAL), std::nullopt);
}

}  // namespace
