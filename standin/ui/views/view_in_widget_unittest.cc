/*
 * Tests how views behave once they sit in a widget's tree: coordinate conversion to and from the
 * screen, event targeting, change notices, hover, and the placement of an anchored bubble. The
 * fixture builds a fresh window for each test, with one container and one element inside it. Tests
 * then position the window and views explicitly, so the expected screen rectangles are sums of
 * those offsets.
 */
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/bubble/bubble_border.h"
#include "ui/views/bubble/bubble_dialog_delegate_view.h"
#include "ui/views/bubble/bubble_frame_view.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

// A window holding a container that holds a view (a bubble's anchor, too).
class ViewInWidgetTest : public ViewsTestBase {
 protected:
  void SetUp() override {
    ViewsTestBase::SetUp();
    widget_ = CreateTestWidget();
    container_ = widget_->SetContentsView(std::make_unique<View>());
    element_ = container_->AddChildView(std::make_unique<View>());
  }
  // The widget goes first, while the base fixture it was created under is still set up; this
  // reverses the order in SetUp().
  void TearDown() override {
    widget_.reset();
    ViewsTestBase::TearDown();
  }

  std::unique_ptr<Widget> widget_;
  // Both point into the tree that widget_ keeps alive, so neither may be used once widget_ is
  // reset.
  View* container_ = nullptr;
  View* element_ = nullptr;
};

TEST_F(ViewInWidgetTest, ScreenCoordinatesAndEventsPastASubtree) {
  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  element_->SetBoundsRect(gfx::Rect(10, 20, 30, 40));
  gfx::Point point(1, 2);
  View::ConvertPointToScreen(element_, &point);
  // The offsets add up per axis: 1 + 10 + 100 = 111 and 2 + 20 + 50 = 72. The container adds
  // nothing, as it sits at the window's origin.
  EXPECT_EQ(point, gfx::Point(111, 72));
  View::ConvertPointFromScreen(element_, &point);
  EXPECT_EQ(point, gfx::Point(1, 2));
  EXPECT_EQ(element_->GetBoundsInScreen(), gfx::Rect(110, 70, 30, 40));

  // The point is in the root view's coordinates, not the screen's: (15, 25) falls within the
  // element's x range 10 to 40 and y range 20 to 60.
  EXPECT_EQ(widget_->GetRootView()->GetEventHandlerForPoint({15, 25}),
            element_);
  element_->SetCanProcessEventsWithinSubtree(false);
  EXPECT_EQ(widget_->GetRootView()->GetEventHandlerForPoint({15, 25}),
            container_);
}

TEST_F(ViewInWidgetTest, NoticesOfSizeLayoutHierarchyAndHover) {
  class Parent : public View {
   public:
    std::vector<View*> added;
    std::vector<View*> resized;

   protected:
    void ViewHierarchyChanged(
        const ViewHierarchyChangedDetails& details) override {
      // Keeps direct additions only; when the grandchild is added, details.parent is the child,
      // not this view.
      if (details.is_add && details.parent == this) {
        added.push_back(details.child);
      }
    }
    void ChildPreferredSizeChanged(View* child) override {
      resized.push_back(child);
    }
  };
  auto* parent = container_->AddChildView(std::make_unique<Parent>());
  View* child = parent->AddChildView(std::make_unique<View>());
  View* grandchild = child->AddChildView(std::make_unique<View>());
  EXPECT_EQ(parent->added, (std::vector<View*>{child})) << "own children only";

  // This notice reaches the child as the grandchild's parent and goes no further as a resize, so
  // only the next call adds an entry to resized.
  grandchild->PreferredSizeChanged();
  child->PreferredSizeChanged();
  EXPECT_EQ(parent->resized, (std::vector<View*>{child}));
  EXPECT_TRUE(parent->needs_layout()) << "ancestors invalidated";
  parent->Layout();
  EXPECT_FALSE(parent->needs_layout());

  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  parent->SetBoundsRect(gfx::Rect(10, 10, 50, 20));
  EXPECT_FALSE(parent->IsMouseHovered()) << "no cursor yet";
  // On screen the parent covers x 110 to 160 and y 60 to 80, so (115, 65) is inside and (165, 65)
  // lies past the right edge.
  View::SetCursorScreenPointForTesting(gfx::Point(115, 65));
  EXPECT_TRUE(parent->IsMouseHovered());
  View::SetCursorScreenPointForTesting(gfx::Point(165, 65));
  EXPECT_FALSE(parent->IsMouseHovered());
  // The cursor point is static and shared by every view, so it is cleared to keep it from leaking
  // into later tests.
  View::SetCursorScreenPointForTesting(std::nullopt);
}

// A bubble anchored to the view opens in the view's window.
TEST_F(ViewInWidgetTest, BubbleIsPlacedBesideItsAnchorInItsFrame) {
  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  element_->SetBoundsRect(gfx::Rect(10, 20, 30, 40));
  auto bubble = std::make_unique<BubbleDialogDelegateView>(
      element_, BubbleBorder::TOP_CENTER, BubbleBorder::NO_SHADOW);
  bubble->set_corner_radius(10);
  bubble->set_background_color(SK_ColorRED);
  bubble->SetPreferredSize(gfx::Size(100, 60));
  // Taken before the move below, which leaves bubble null.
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

  border->set_visible_arrow(true);
  // The bubble is placed again to take in the arrow: its top stays at the anchor's bottom, 110,
  // and its height grows by the arrow's length.
  raw->SizeToContents();
  EXPECT_EQ(bubble_widget->GetWindowBoundsInScreen(),
            gfx::Rect(75, 110, 100, 60 + BubbleBorder::kVisibleArrowLength));
  EXPECT_EQ(border->visible_arrow_rect(),
            gfx::Rect(125 - BubbleBorder::kVisibleArrowWidth / 2, 110,
                      BubbleBorder::kVisibleArrowWidth,
                      BubbleBorder::kVisibleArrowLength));
  // Comes after the last use of raw, frame and border, and before TearDown() resets the parent
  // window.
  bubble_widget->CloseNow();
}

}  // namespace
}  // namespace views
