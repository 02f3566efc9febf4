/*
 * Tests class metadata, child order, hit testing, layouts, labels, dialogs and scroll views by
 * building small trees and comparing exact geometry or pointers. Parents own their children
 * through AddChildView(), so the raw pointers the tests keep are valid only while the tree stands.
 * Text widths rest on an advance of 7 per character, which the label and bubble expectations both
 * show.
 */
#include <memory>
#include <vector>

#include "ui/views/bubble/bubble_dialog_delegate_view.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/scroll_view.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/window/dialog_delegate.h"
#include <gtest/gtest.h>

namespace views {
namespace {

// The macro records the name, a file string and the parent class. View itself has a null file,
// which the test relies on to show that the string belongs to the declaring class.
class DeclaredView : public View {
  VIEWS_METADATA_DECLARED_IN("DeclaredView", "ui/views/declared_view", View)
};

TEST(ViewTest, MetadataRecordsTheDeclaringFileOnceAndChecksAlongTheChain) {
  DeclaredView view;
  EXPECT_EQ(view.GetClassMetaData(), DeclaredView::MetaData());
  EXPECT_STREQ(DeclaredView::MetaData()->file, "ui/views/declared_view");
  EXPECT_EQ(DeclaredView::MetaData()->parent, View::MetaData());
  EXPECT_EQ(View::MetaData()->file, nullptr);
  EXPECT_TRUE(view.IsA(View::MetaData()));
  EXPECT_FALSE(View().IsA(DeclaredView::MetaData()));
}

TEST(ViewTest, ReorderChildViewMovesOneChild) {
  View host;
  View* a = host.AddChildView(std::make_unique<View>());
  View* b = host.AddChildView(std::make_unique<View>());
  View* c = host.AddChildView(std::make_unique<View>());
  auto order = [&host] {
    std::vector<View*> views;
    for (const auto& child : host.children()) {
      views.push_back(child.get());
    }
    return views;
  };
  host.ReorderChildView(c, 0);
  EXPECT_EQ(order(), (std::vector<View*>{c, a, b}));
  host.ReorderChildView(c, 99);  // past the end: last
  EXPECT_EQ(order(), (std::vector<View*>{a, b, c}));
  // The index counts after the child is taken out: [a, b, c] without a is [b, c], and inserting at
  // 1 gives [b, a, c].
  host.ReorderChildView(a, 1);
  EXPECT_EQ(order(), (std::vector<View*>{b, a, c}));
}

// A root of 100x100 with a 60x40 panel at (10, 20) holding a 20x20 button
// at (5, 5), and a hidden 100x100 cover drawn above everything.
class HitTestTreeTest : public testing::Test {
 protected:
  HitTestTreeTest() {
    root_.SetBoundsRect(gfx::Rect(0, 0, 100, 100));
    panel_ = root_.AddChildView(std::make_unique<View>());
    panel_->SetBoundsRect(gfx::Rect(10, 20, 60, 40));
    button_ = panel_->AddChildView(std::make_unique<View>());
    button_->SetBoundsRect(gfx::Rect(5, 5, 20, 20));
    View* cover = root_.AddChildView(std::make_unique<View>());
    cover->SetBoundsRect(gfx::Rect(0, 0, 100, 100));
    // The cover is the last child, so it would win every point if hidden views took part in hit
    // testing.
    cover->SetVisible(false);
  }

  View root_;
  View* panel_;
  View* button_;
};

TEST_F(HitTestTreeTest, DeepestVisibleViewAtAPoint) {
  // In root coordinates the button starts at (10 + 5, 20 + 5) and is 20 wide, so (34, 44) is its
  // last point and (35, 45) belongs to the panel. The panel in turn ends at (69, 59): right and
  // bottom edges are exclusive.
  const struct {
    gfx::Point point;
    View* expected;
  } kCases[] = {
      {{0, 0}, &root_},      {{10, 20}, panel_},
      {{15, 25}, button_},   {{34, 44}, button_},
      {{35, 45}, panel_},    {{69, 59}, panel_},
      {{70, 60}, &root_},    {{99, 99}, &root_},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(root_.GetEventHandlerForPoint(c.point), c.expected)
        << "at " << c.point;
  }
}

TEST_F(HitTestTreeTest, ConvertsPointsBetweenViews) {
  gfx::Point point(1, 2);
  // Climbing adds each origin on the way: 1 + 5 + 10 and 2 + 5 + 20. Going back down subtracts
  // them, and the point is rewritten in place, so each call starts from the last result.
  View::ConvertPointToTarget(button_, &root_, &point);
  EXPECT_EQ(point, gfx::Point(16, 27));
  View::ConvertPointToTarget(&root_, button_, &point);
  EXPECT_EQ(point, gfx::Point(1, 2));
  View::ConvertPointToTarget(button_, panel_, &point);
  EXPECT_EQ(point, gfx::Point(6, 7));
}

TEST_F(HitTestTreeTest, HitTestComponentIsAnIntegerPropertyOfItsOwnView) {
  EXPECT_EQ(panel_->GetProperty(kHitTestComponentKey), 0);
  panel_->SetProperty(kHitTestComponentKey, 2);
  button_->SetProperty(kHitTestComponentKey, 1);
  EXPECT_EQ(panel_->GetProperty(kHitTestComponentKey), 2);
  EXPECT_EQ(button_->GetProperty(kHitTestComponentKey), 1);
  EXPECT_EQ(root_.GetProperty(kHitTestComponentKey), 0);
}

TEST_F(HitTestTreeTest, ThemeChangeReachesEveryViewOnce) {
  root_.PropagateThemeChanged();
  // The hidden cover is visited too. A count of exactly 1 also means that building the tree
  // scheduled no counted paint.
  const View* cover = root_.children().back().get();
  for (const View* view : std::vector<const View*>{&root_, panel_, button_,
                                                   cover}) {
    EXPECT_EQ(view->schedule_paint_count(), 1);
  }
}

TEST(BoxLayoutTest, SpacingInsetsAndFlex) {
  View host;
  auto* layout = host.SetLayoutManager(std::make_unique<BoxLayout>(
      BoxLayout::Orientation::kHorizontal, gfx::Insets::TLBR(12, 2, 0, 3), 6));
  layout->set_cross_axis_alignment(BoxLayout::CrossAxisAlignment::kStart);
  auto* a = host.AddChildView(std::make_unique<View>());
  a->SetPreferredSize(gfx::Size(10, 16));
  auto* b = host.AddChildView(std::make_unique<View>());
  b->SetPreferredSize(gfx::Size(20, 8));
  auto* hidden = host.AddChildView(std::make_unique<View>());
  hidden->SetPreferredSize(gfx::Size(50, 50));
  hidden->SetVisible(false);
  // The hidden view adds neither its 50x50 nor a second gap of 6, so the result is 41x28.
  EXPECT_EQ(host.GetPreferredSize(), gfx::Size(2 + 10 + 6 + 20 + 3, 12 + 16));

  layout->SetFlexForView(b, 1);
  // Sizing the host runs the layout, so the flex is set before it. Start alignment keeps each
  // child at its preferred height instead of filling the 28 left below the top inset; b begins at
  // 2 + 10 + 6 = 18.
  host.SetBoundsRect(gfx::Rect(0, 0, 100, 40));
  EXPECT_EQ(a->bounds(), gfx::Rect(2, 12, 10, 16));
  // b takes what is left: 100 - 2 - 3 - 10 - 6.
  EXPECT_EQ(b->bounds(), gfx::Rect(18, 12, 79, 8));
}

TEST(LabelTest, MultiLineWrapsAtItsMaximumWidth) {
  Label label(u"0123456789");
  EXPECT_EQ(label.GetPreferredSize(), gfx::Size(70, Label::kLineHeight));
  label.SetMaximumWidth(30);
  EXPECT_EQ(label.GetPreferredSize().width(), 70);  // single line: no wrap
  label.SetMultiLine(true);
  // At 7 a character, 30 holds four, so ten characters split 4, 4 and 2 into three lines. The
  // width reported is the full 30, not the 28 of the longest line.
  EXPECT_EQ(label.GetPreferredSize(), gfx::Size(30, 3 * Label::kLineHeight));
}

TEST(BubbleDialogDelegateViewTest, FootnoteIsReplacedAndWidthFixed) {
  BubbleDialogDelegateView bubble;
  bubble.AddChildView(std::make_unique<Label>(u"abc"));
  EXPECT_EQ(bubble.GetPreferredSize().width(), 21 + bubble.margins().width());
  bubble.SetFootnoteView(std::make_unique<Label>(u"one"));
  bubble.SetFootnoteView(std::make_unique<Label>(u"two"));
  EXPECT_EQ(static_cast<Label*>(bubble.GetFootnoteViewForTesting())->GetText(),
            u"two");
  bubble.set_fixed_width(300);
  bubble.SizeToContents();
  EXPECT_EQ(bubble.width(), 300);
  EXPECT_TRUE(bubble.IsA(View::MetaData()));
  EXPECT_EQ(bubble.GetClassName(), "BubbleDialogDelegateView");
}

TEST(DialogDelegateViewTest, ButtonsLabelsAndMargins) {
  DialogDelegateView dialog;
  EXPECT_EQ(dialog.buttons(),
            static_cast<int>(ui::mojom::DialogButton::kOk) |
                static_cast<int>(ui::mojom::DialogButton::kCancel));
  // The buttons are a bit mask with both bits set by default; this call replaces the mask instead
  // of adding to it.
  dialog.SetButtons(static_cast<int>(ui::mojom::DialogButton::kOk));
  dialog.SetButtonLabel(ui::mojom::DialogButton::kOk, u"Done");
  EXPECT_EQ(dialog.buttons(), static_cast<int>(ui::mojom::DialogButton::kOk));
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kOk), u"Done");
  EXPECT_EQ(dialog.GetDialogButtonLabel(ui::mojom::DialogButton::kCancel), u"");
  dialog.set_margins(gfx::Insets::TLBR(1, 2, 3, 4));
  EXPECT_EQ(dialog.margins(), gfx::Insets::TLBR(1, 2, 3, 4));
  EXPECT_EQ(dialog.GetClassName(), "DialogDelegateView");
  EXPECT_TRUE(dialog.IsA(View::MetaData()));
}

TEST(ViewTest, MarginsProperty) {
  View view;
  // This property is read through a pointer, so unset (null) differs from set to zero insets.
  EXPECT_EQ(view.GetProperty(kMarginsKey), nullptr);
  view.SetProperty(kMarginsKey, gfx::Insets::TLBR(0, 0, 10, 0));
  ASSERT_NE(view.GetProperty(kMarginsKey), nullptr);
  EXPECT_EQ(*view.GetProperty(kMarginsKey), gfx::Insets::TLBR(0, 0, 10, 0));
}

TEST(LabelTest, FontListDefaultsToTheBaseFont) {
  Label label;
  EXPECT_EQ(label.font_list(), Label::GetDefaultFontList());
  EXPECT_EQ(Label::GetDefaultFontList(), gfx::FontList());
  const gfx::FontList bigger = label.font_list().DeriveWithSizeDelta(2);
  label.SetFontList(bigger);
  EXPECT_EQ(label.font_list().GetFontSize(), gfx::FontList::kBaseFontSize + 2);
}

TEST(ViewTest, FindsTheFirstViewWithAnIdDepthFirst) {
  View root;
  View* a = root.AddChildView(std::make_unique<View>());
  View* deep = a->AddChildView(std::make_unique<View>());
  View* b = root.AddChildView(std::make_unique<View>());
  deep->SetID(7);
  b->SetID(7);
  EXPECT_EQ(root.GetID(), 0);
  // The search goes a, deep, b, so deep wins though b is the shallower match. It includes the
  // starting view itself, as the next line shows.
  EXPECT_EQ(root.GetViewByID(7), deep);
  EXPECT_EQ(b->GetViewByID(7), b);
  EXPECT_EQ(root.GetViewByID(8), nullptr);
}

TEST(ScrollViewTest, PreferredHeightFollowsTheContentsWithinTheClip) {
  const struct {
    int contents_height;
    int expected;
  } kCases[] = {{0, 10}, {10, 10}, {200, 200}, {350, 350}, {900, 350}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.contents_height);
    // A new scroll view for each case keeps one clip from carrying over to the next. Before
    // ClipHeightTo() the contents' size passes through unchanged; after it the height is held to
    // 10..350, so 0 becomes 10 and 900 becomes 350.
    ScrollView scroll;
    View* contents = scroll.SetContents(std::make_unique<View>());
    contents->SetPreferredSize(gfx::Size(40, c.contents_height));
    EXPECT_EQ(scroll.GetPreferredSize(), gfx::Size(40, c.contents_height));
    scroll.ClipHeightTo(10, 350);
    EXPECT_EQ(scroll.GetPreferredSize(), gfx::Size(40, c.expected));
    ASSERT_EQ(scroll.children().size(), 1u);
    EXPECT_EQ(scroll.children()[0].get(), contents);
  }
}

}  // namespace
}  // namespace views
