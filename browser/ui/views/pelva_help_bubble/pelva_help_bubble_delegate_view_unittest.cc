/*
 * Checks the help bubble at three levels: the delegate view by itself, the frame and position it
 * gets in a widget, and the drawing of its arrow. The fixture supplies a window with fixed bounds
 * and an anchor, so screen positions can be worked out by hand. The arrow tests paint a frame into
 * a canvas whose recorded calls are then read back, once for each side of the bubble. Tests that
 * create a bubble widget close it themselves, before TearDown destroys the window that holds the
 * anchor.
 */
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_delegate_view.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/color/color_id.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/canvas.h"
#include "ui/views/bubble/bubble_frame_view.h"
#include "ui/views/controls/label.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/widget/widget.h"

namespace {

// A window at (100, 50) with a 60 x 60 anchor at (600, 0) in it.
class PelvaHelpBubbleDelegateViewTest : public views::ViewsTestBase {
 protected:
  void SetUp() override {
    views::ViewsTestBase::SetUp();
    window_ = CreateTestWidget();
    window_->SetBounds(gfx::Rect(100, 50, 1000, 700));
    views::View* contents =
        window_->SetContentsView(std::make_unique<views::View>());
    anchor_ = contents->AddChildView(std::make_unique<views::View>());
    anchor_->SetBoundsRect(gfx::Rect(600, 0, 60, 60));
  }
  void TearDown() override {
    // The window goes first, while the views environment it needs is still up.
    window_.reset();
    views::ViewsTestBase::TearDown();
  }

  // A member, so it exists before any test body constructs a delegate, whose constructor looks up
  // the message string.
  ScopedShippedStrings strings_;
  std::unique_ptr<views::Widget> window_;
  // Owned by the window's contents view, so it is valid until window_ is reset.
  views::View* anchor_ = nullptr;
};

TEST_F(PelvaHelpBubbleDelegateViewTest, BlueBubbleWithTitleAndMessage) {
  // Lives on the stack, which works because no widget is created to take ownership of it.
  PelvaHelpBubbleDelegateView bubble(anchor_, "Palisar is on");
  EXPECT_EQ(bubble.GetAnchorView(), anchor_);
  EXPECT_EQ(bubble.arrow(), views::BubbleBorder::TOP_CENTER);
  EXPECT_EQ(bubble.buttons(), 0);
  EXPECT_EQ(bubble.GetCornerRadius(), 10);
  EXPECT_EQ(bubble.background_color(),
            ui::ColorVariant(SkColorSetARGB(0xFF, 0x20, 0x4A, 0xE3)));
  auto* layout = static_cast<views::BoxLayout*>(bubble.GetLayoutManager());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->orientation(), views::BoxLayout::Orientation::kVertical);
  // Together with the zero spacing below, this leaves the title's border as the one source of
  // vertical gaps between the labels.
  EXPECT_EQ(layout->inside_border_insets(), gfx::Insets());
  EXPECT_EQ(layout->between_child_spacing(), 0);
  EXPECT_EQ(layout->cross_axis_alignment(),
            views::BoxLayout::CrossAxisAlignment::kStretch);

  ASSERT_EQ(bubble.children().size(), 2u);
  EXPECT_EQ(bubble.children()[0].get(), bubble.title_label());
  EXPECT_EQ(bubble.children()[1].get(), bubble.message_label());
  const std::u16string message = l10n_util::GetStringUTF16(60056);
  // If the lookup gave an empty string, the text comparison below would pass with a blank label.
  EXPECT_FALSE(message.empty());
  const struct {
    views::Label* label;
    std::u16string text;
    int size;
    gfx::Font::Weight weight;
  } kLabels[] = {
      {bubble.title_label(), u"Palisar is on", 16, gfx::Font::Weight::SEMIBOLD},
      {bubble.message_label(), message, 14, gfx::Font::Weight::NORMAL},
  };
  for (const auto& c : kLabels) {
    // The size tells the two labels apart in a failure message: 16 is the title, 14 the message.
    SCOPED_TRACE(c.size);
    EXPECT_EQ(c.label->GetText(), c.text);
    EXPECT_EQ(c.label->font_list().GetFontSize(), c.size);
    EXPECT_EQ(c.label->font_list().GetFontWeight(), c.weight);
    EXPECT_TRUE(c.label->GetMultiLine());
    EXPECT_EQ(c.label->GetMaximumWidth(), 390);
    EXPECT_EQ(c.label->GetHorizontalAlignment(),
              views::HorizontalAlignment::kLeft);
    EXPECT_EQ(c.label->GetEnabledColor(), SK_ColorWHITE);
    EXPECT_FALSE(c.label->GetAutoColorReadabilityEnabled());
  }
  ASSERT_TRUE(bubble.title_label()->GetBorder());
  EXPECT_EQ(bubble.title_label()->GetBorder()->GetInsets(),
            gfx::Insets::TLBR(10, 0, 8, 0));
  EXPECT_FALSE(bubble.message_label()->GetBorder());
  EXPECT_EQ(bubble.GetClassName(), "PelvaHelpBubbleDelegateView");
  EXPECT_TRUE(bubble.IsA(views::BubbleDialogDelegateView::MetaData()));
}

TEST_F(PelvaHelpBubbleDelegateViewTest, FrameBorderIsTheArrowBorder) {
  // CreateBubble goes through the delegate's CreateNonClientFrameView, the step under test. The
  // widget owns the delegate from here on.
  views::Widget* widget = views::BubbleDialogDelegateView::CreateBubble(
      std::make_unique<PelvaHelpBubbleDelegateView>(anchor_, "Palisar"));
  auto* bubble =
      static_cast<PelvaHelpBubbleDelegateView*>(widget->widget_delegate());
  views::BubbleFrameView* frame = bubble->GetBubbleFrameView();
  ASSERT_TRUE(frame);
  // The dynamic cast gives null if the frame still carries a plain BubbleBorder.
  auto* border = dynamic_cast<PelvaHelpBubbleArrowBorder*>(frame->bubble_border());
  ASSERT_TRUE(border);
  EXPECT_EQ(border->arrow(), views::BubbleBorder::TOP_CENTER);
  EXPECT_TRUE(border->visible_arrow());
  EXPECT_EQ(border->rounded_corners(), gfx::RoundedCornersF(10));
  EXPECT_EQ(border->color(), bubble->background_color());
  // Below the anchor, centred on it, the arrow on top.
  const gfx::Rect bounds = widget->GetWindowBoundsInScreen();
  // The anchor's bottom edge on screen: the window's top at 50 plus the anchor's height of 60,
  // with no gap before the bubble.
  EXPECT_EQ(bounds.y(), 50 + 60);
  // The anchor's middle is 600 + 60 / 2 = 630 within the window, which starts at x 100.
  EXPECT_EQ(bounds.x() + bounds.width() / 2, 100 + 630);
  // The arrow's rectangle begins at the widget's own top edge, so the arrow has room inside the
  // window.
  EXPECT_EQ(border->visible_arrow_rect().y(), bounds.y());
  // Closes at once rather than by a posted task, so the bubble is gone before its anchor.
  widget->CloseNow();
}

// One side of the bubble with the direction its tip must take.
struct ArrowCase {
  views::BubbleBorder::Arrow arrow;
  // The tip's offset from the base's middle.
  int tip_dx;
  // Y grows downwards, so a tip that points up has a negative offset.
  int tip_dy;
};

// Combines the window and anchor of the delegate's fixture with one ArrowCase per run.
class PelvaHelpBubbleArrowBorderTest
    : public PelvaHelpBubbleDelegateViewTest,
      public testing::WithParamInterface<ArrowCase> {};

TEST_P(PelvaHelpBubbleArrowBorderTest, StrokesTheOutlineThenFillsTheTriangle) {
  const ArrowCase& c = GetParam();
  auto bubble = std::make_unique<PelvaHelpBubbleDelegateView>(anchor_, "P");
  // Arrow and colour must change before CreateBubble, because the frame's border copies both when
  // it is made.
  bubble->SetArrow(c.arrow);
  bubble->set_background_color(ui::kColorSeparator);  // resolved at paint
  // Fixes the content's size, so the geometry does not hang on how wide the one-letter title or
  // the message comes out.
  bubble->SetPreferredSize(gfx::Size(200, 80));
  views::Widget* widget =
      views::BubbleDialogDelegateView::CreateBubble(std::move(bubble));
  // Gives Paint() real colours to look up; without a provider the stroke would use the placeholder
  // colour.
  widget->SetColorProvider(color_provider());
  views::BubbleFrameView* frame =
      static_cast<views::BubbleDialogDelegateView*>(widget->widget_delegate())
          ->GetBubbleFrameView();
  gfx::Canvas canvas;
  frame->OnPaint(&canvas);
  // Exactly the stroke and the fill. Anything painted by the base border as well would raise the
  // count.
  ASSERT_EQ(canvas.calls().size(), 2u);

  const gfx::Canvas::Call& outline = canvas.calls()[0];
  const gfx::Canvas::Call& fill = canvas.calls()[1];
  EXPECT_EQ(outline.kind, gfx::Canvas::Call::Kind::kPath);
  EXPECT_EQ(outline.style, cc::PaintFlags::kStroke_Style);
  EXPECT_FLOAT_EQ(outline.stroke_width, 1.2f);
  EXPECT_EQ(outline.color,
            color_provider()->GetColor(ui::kColorBubbleBorderShadowLarge));
  // An open outline has no stroke along the base, where arrow and body meet.
  EXPECT_FALSE(outline.path.is_closed());
  EXPECT_EQ(fill.style, cc::PaintFlags::kFill_Style);
  EXPECT_EQ(fill.color, color_provider()->GetColor(ui::kColorSeparator));
  EXPECT_TRUE(fill.path.is_closed());
  EXPECT_TRUE(outline.anti_alias && fill.anti_alias);

  // One triangle: base, tip, base; its tip 9 away from the base's middle,
  // away from the bubble, inside the frame's coordinates.
  const std::vector<SkPoint>& points = outline.path.points();
  ASSERT_EQ(points.size(), 3u);
  // Closing a path adds a side but no point, so both passes share the same three points.
  EXPECT_EQ(fill.path.points(), points);
  // The first and last points are the ends of the base, so their mean is the spot from which the
  // tip's offset is measured.
  const SkPoint middle = SkPoint::Make((points[0].x() + points[2].x()) / 2,
                                       (points[0].y() + points[2].y()) / 2);
  EXPECT_FLOAT_EQ(points[1].x() - middle.x(), c.tip_dx);
  EXPECT_FLOAT_EQ(points[1].y() - middle.y(), c.tip_dy);
  // The widget's size placed at 0, 0. Points left in screen coordinates, with x near 730 for the
  // top arrow, would fall outside it.
  const gfx::Rect local(widget->GetWindowBoundsInScreen().size());
  for (const SkPoint& p : points) {
    EXPECT_TRUE(p.x() >= 0 && p.x() <= local.width() && p.y() >= 0 &&
                p.y() <= local.height())
        << p.x() << "," << p.y();
  }
  widget->CloseNow();
}

// One value per side runs each branch of Paint() that places a triangle; the sign of the 9 shows a
// tip turned towards the bubble.
INSTANTIATE_TEST_SUITE_P(
    All,
    PelvaHelpBubbleArrowBorderTest,
    testing::Values(ArrowCase{views::BubbleBorder::TOP_CENTER, 0, -9},
                    ArrowCase{views::BubbleBorder::BOTTOM_CENTER, 0, 9},
                    ArrowCase{views::BubbleBorder::LEFT_CENTER, -9, 0},
                    ArrowCase{views::BubbleBorder::RIGHT_CENTER, 9, 0}));

}  // namespace
