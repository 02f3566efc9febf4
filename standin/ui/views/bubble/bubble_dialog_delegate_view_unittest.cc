/*
 * Checks a bubble's placement, parent and frame against a real anchor window, first with the arrow
 * hidden and then with it visible. The fixture supplies the window and the anchor view; the
 * expected rectangles follow from the bounds set at the start of the test.
 */
#include "ui/views/bubble/bubble_dialog_delegate_view.h"

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/bubble/bubble_frame_view.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

// A window holding a container that holds the anchor view.
class BubbleInWidgetTest : public ViewsTestBase {
 protected:
  void SetUp() override {
    ViewsTestBase::SetUp();
    widget_ = CreateTestWidget();
    container_ = widget_->SetContentsView(std::make_unique<View>());
    element_ = container_->AddChildView(std::make_unique<View>());
  }
  // The window is destroyed while the test base is still set up; container_ and element_ dangle
  // from here on.
  void TearDown() override {
    widget_.reset();
    ViewsTestBase::TearDown();
  }

  std::unique_ptr<Widget> widget_;
  View* container_ = nullptr;
  View* element_ = nullptr;
};

TEST_F(BubbleInWidgetTest, BubbleIsPlacedBesideItsAnchorInItsFrame) {
  // The window's origin plus the element's offset puts the anchor at (110, 70) on screen, 30x40 in
  // size.
  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  element_->SetBoundsRect(gfx::Rect(10, 20, 30, 40));
  auto bubble = std::make_unique<BubbleDialogDelegateView>(
      element_, BubbleBorder::TOP_CENTER, BubbleBorder::NO_SHADOW);
  bubble->set_corner_radius(10);
  bubble->set_background_color(SK_ColorRED);
  // An explicit preferred size keeps the default margins out of the expected 100x60.
  bubble->SetPreferredSize(gfx::Size(100, 60));
  // Kept because the unique_ptr is moved away; the widget's tree keeps the object alive.
  BubbleDialogDelegateView* raw = bubble.get();
  Widget* bubble_widget = BubbleDialogDelegateView::CreateBubble(std::move(bubble));
  EXPECT_EQ(bubble_widget->parent(), widget_.get());
  EXPECT_EQ(raw->GetWidget(), bubble_widget);
  // Below the anchor's bottom (50 + 20 + 40), centred on its middle (125).
  EXPECT_EQ(bubble_widget->GetWindowBoundsInScreen(),
            gfx::Rect(75, 110, 100, 60));

  BubbleFrameView* frame = raw->GetBubbleFrameView();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetWidget(), bubble_widget);
  BubbleBorder* border = frame->bubble_border();
  EXPECT_EQ(border->arrow(), BubbleBorder::TOP_CENTER);
  EXPECT_EQ(border->color(), ui::ColorVariant(SK_ColorRED));
  EXPECT_EQ(border->rounded_corners(), gfx::RoundedCornersF(10));
  EXPECT_EQ(border->visible_arrow_rect(), gfx::Rect());

  // This only sets a flag, so SizeToContents() must run for the bounds and the arrow's rectangle
  // to change. The top stays at 110 and the height grows from 60 to 69.
  border->set_visible_arrow(true);
  raw->SizeToContents();
  EXPECT_EQ(bubble_widget->GetWindowBoundsInScreen(),
            gfx::Rect(75, 110, 100, 60 + BubbleBorder::kVisibleArrowLength));
  EXPECT_EQ(border->visible_arrow_rect(),
            gfx::Rect(125 - BubbleBorder::kVisibleArrowWidth / 2, 110,
                      BubbleBorder::kVisibleArrowWidth,
                      BubbleBorder::kVisibleArrowLength));
  // Closed before TearDown() destroys the window holding the anchor that the bubble observes.
  bubble_widget->CloseNow();
}

}  // namespace
}  // namespace views
