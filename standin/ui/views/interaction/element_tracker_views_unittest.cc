#include "ui/views/interaction/element_tracker_views.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "ui/base/interaction/element_tracker.h"
#include "ui/views/bubble/bubble_dialog_delegate_view.h"
#include "ui/views/bubble/bubble_frame_view.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

class Tracked : public View {
 public:
  DECLARE_CLASS_ELEMENT_IDENTIFIER_VALUE(Tracked, kElement);
};
DEFINE_CLASS_ELEMENT_IDENTIFIER_VALUE(Tracked, kElement);

// A window holding a container that holds the tracked element; hidden
// elements are counted.
class ElementTrackerViewsTest : public ViewsTestBase {
 protected:
  void SetUp() override {
    ViewsTestBase::SetUp();
    widget_ = CreateTestWidget();
    container_ = widget_->SetContentsView(std::make_unique<View>());
    element_ = container_->AddChildView(std::make_unique<Tracked>());
    element_->SetProperty(kElementIdentifierKey, Tracked::kElement);
    subscription_ =
        ui::ElementTracker::GetElementTracker()->AddElementHiddenCallback(
            Tracked::kElement,
            ElementTrackerViews::GetContextForView(element_),
            base::BindRepeating(
                [](int* count, View** last, ui::TrackedElement* element) {
                  ++*count;
                  *last = static_cast<TrackedElementViews*>(element)->view();
                },
                &hidden_, &last_hidden_));
  }
  void TearDown() override {
    subscription_ = {};
    widget_.reset();
    ViewsTestBase::TearDown();
  }

  std::unique_ptr<Widget> widget_;
  View* container_ = nullptr;
  View* element_ = nullptr;
  int hidden_ = 0;
  View* last_hidden_ = nullptr;
  base::CallbackListSubscription subscription_;
};

TEST_F(ElementTrackerViewsTest, HidingItOrAnAncestorTellsOnceWhileDrawn) {
  EXPECT_TRUE(ElementTrackerViews::GetContextForView(element_));
  container_->SetVisible(false);
  EXPECT_EQ(hidden_, 1);
  EXPECT_EQ(last_hidden_, element_);
  element_->SetVisible(false);  // not drawn already
  EXPECT_EQ(hidden_, 1);
  container_->SetVisible(true);
  element_->SetVisible(true);
  element_->SetVisible(false);
  EXPECT_EQ(hidden_, 2);
}

TEST_F(ElementTrackerViewsTest, RemovingReleasingAndDestroyingTell) {
  std::unique_ptr<View> released = container_->ReleaseChildView(element_);
  EXPECT_EQ(hidden_, 1);
  container_->AddChildView(std::move(released));
  container_->RemoveChildViewT(element_);
  EXPECT_EQ(hidden_, 2);

  element_ = container_->AddChildView(std::make_unique<Tracked>());
  element_->SetProperty(kElementIdentifierKey, Tracked::kElement);
  widget_->CloseNow();
  EXPECT_EQ(hidden_, 3);
}

TEST_F(ElementTrackerViewsTest, OtherWindowsAndUntrackedViewsTellNobody) {
  std::unique_ptr<Widget> other = CreateTestWidget();
  View* elsewhere = other->SetContentsView(std::make_unique<Tracked>());
  elsewhere->SetProperty(kElementIdentifierKey, Tracked::kElement);
  elsewhere->SetVisible(false);
  // Outside a widget a view is no element.
  Tracked loose;
  loose.SetProperty(kElementIdentifierKey, Tracked::kElement);
  loose.SetVisible(false);
  EXPECT_EQ(hidden_, 0);
}

TEST_F(ElementTrackerViewsTest, DescendantsObserversHearOfAnAncestorHiding) {
  struct Observer : ViewObserver {
    void OnViewVisibilityChanged(View* observed, View* starting) override {
      this->observed = observed;
      this->starting = starting;
    }
    View* observed = nullptr;
    View* starting = nullptr;
  } observer;
  element_->AddObserver(&observer);
  container_->SetVisible(false);
  element_->RemoveObserver(&observer);
  EXPECT_EQ(observer.observed, element_);
  EXPECT_EQ(observer.starting, container_);
  EXPECT_FALSE(element_->IsDrawn());
  EXPECT_TRUE(element_->GetVisible());
}

TEST_F(ElementTrackerViewsTest, ScreenCoordinatesAndEventsPastASubtree) {
  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  element_->SetBoundsRect(gfx::Rect(10, 20, 30, 40));
  gfx::Point point(1, 2);
  View::ConvertPointToScreen(element_, &point);
  EXPECT_EQ(point, gfx::Point(111, 72));
  View::ConvertPointFromScreen(element_, &point);
  EXPECT_EQ(point, gfx::Point(1, 2));
  EXPECT_EQ(element_->GetBoundsInScreen(), gfx::Rect(110, 70, 30, 40));

  EXPECT_EQ(widget_->GetRootView()->GetEventHandlerForPoint({15, 25}),
            element_);
  element_->SetCanProcessEventsWithinSubtree(false);
  EXPECT_EQ(widget_->GetRootView()->GetEventHandlerForPoint({15, 25}),
            container_);
}

TEST_F(ElementTrackerViewsTest, BubbleIsPlacedBesideItsAnchorInItsFrame) {
  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  element_->SetBoundsRect(gfx::Rect(10, 20, 30, 40));
  auto bubble = std::make_unique<BubbleDialogDelegateView>(
      element_, BubbleBorder::TOP_CENTER, BubbleBorder::NO_SHADOW);
  bubble->set_corner_radius(10);
  bubble->set_background_color(SK_ColorRED);
  bubble->SetPreferredSize(gfx::Size(100, 60));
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
  raw->SizeToContents();
  EXPECT_EQ(bubble_widget->GetWindowBoundsInScreen(),
            gfx::Rect(75, 110, 100, 60 + BubbleBorder::kVisibleArrowLength));
  EXPECT_EQ(border->visible_arrow_rect(),
            gfx::Rect(125 - BubbleBorder::kVisibleArrowWidth / 2, 110,
                      BubbleBorder::kVisibleArrowWidth,
                      BubbleBorder::kVisibleArrowLength));
  bubble_widget->CloseNow();
}

TEST_F(ElementTrackerViewsTest, NoticesOfSizeLayoutHierarchyAndHover) {
  class Parent : public View {
   public:
    std::vector<View*> added;
    std::vector<View*> resized;

   protected:
    void ViewHierarchyChanged(
        const ViewHierarchyChangedDetails& details) override {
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

  grandchild->PreferredSizeChanged();
  child->PreferredSizeChanged();
  EXPECT_EQ(parent->resized, (std::vector<View*>{child}));
  EXPECT_TRUE(parent->needs_layout()) << "ancestors invalidated";
  parent->Layout();
  EXPECT_FALSE(parent->needs_layout());

  widget_->SetBounds(gfx::Rect(100, 50, 400, 300));
  parent->SetBoundsRect(gfx::Rect(10, 10, 50, 20));
  EXPECT_FALSE(parent->IsMouseHovered()) << "no cursor yet";
  View::SetCursorScreenPointForTesting(gfx::Point(115, 65));
  EXPECT_TRUE(parent->IsMouseHovered());
  View::SetCursorScreenPointForTesting(gfx::Point(165, 65));
  EXPECT_FALSE(parent->IsMouseHovered());
  View::SetCursorScreenPointForTesting(std::nullopt);
}

}  // namespace
}  // namespace views
