#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

// A window holding a container that holds a view.
class ViewInWidgetTest : public ViewsTestBase {
 protected:
  void SetUp() override {
    ViewsTestBase::SetUp();
    widget_ = CreateTestWidget();
    container_ = widget_->SetContentsView(std::make_unique<View>());
    element_ = container_->AddChildView(std::make_unique<View>());
  }
  void TearDown() override {
    widget_.reset();
    ViewsTestBase::TearDown();
  }

  std::unique_ptr<Widget> widget_;
  View* container_ = nullptr;
  View* element_ = nullptr;
};

TEST_F(ViewInWidgetTest, ScreenCoordinatesAndEventsPastASubtree) {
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

TEST_F(ViewInWidgetTest, NoticesOfSizeLayoutHierarchyAndHover) {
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
