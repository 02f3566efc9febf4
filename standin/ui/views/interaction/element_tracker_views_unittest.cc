/*
 * Checks when a view with an element identifier is reported as hidden: when it or an ancestor is
 * made invisible, when it leaves the tree, and when its window closes. The fixture builds window,
 * container and tracked element, then subscribes a counter to that identifier in that window's
 * context. The first three tests change the tree and compare the count, which runs on within a
 * test, so each expectation includes the earlier hidings. The last test watches the same change
 * through a view observer instead.
 */
#include "ui/views/interaction/element_tracker_views.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "ui/base/interaction/element_tracker.h"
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
    // The context is taken from the element's window, so the element has to be in the widget's
    // tree before this runs.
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
    // Dropped before the widget goes, so hidings caused by its teardown no longer reach the
    // counters.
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
  // Both flags are true again and the element is drawn, so the next hiding counts: 1 + 1 = 2.
  element_->SetVisible(true);
  element_->SetVisible(false);
  EXPECT_EQ(hidden_, 2);
}

TEST_F(ElementTrackerViewsTest, RemovingReleasingAndDestroyingTell) {
  // The test owns the view in between, so element_ stays valid and keeps its identifier when added
  // back.
  std::unique_ptr<View> released = container_->ReleaseChildView(element_);
  EXPECT_EQ(hidden_, 1);
  container_->AddChildView(std::move(released));
  // This destroys the view, so element_ has to point at a new one before it is used again.
  container_->RemoveChildViewT(element_);
  EXPECT_EQ(hidden_, 2);

  element_ = container_->AddChildView(std::make_unique<Tracked>());
  element_->SetProperty(kElementIdentifierKey, Tracked::kElement);
  widget_->CloseNow();
  EXPECT_EQ(hidden_, 3);
}

TEST_F(ElementTrackerViewsTest, OtherWindowsAndUntrackedViewsTellNobody) {
  // The identifier is the same but the window differs, so the context keeps the callback from
  // running.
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
  // IsDrawn asks the ancestors too, while GetVisible reads the view's own flag, which nobody
  // changed.
  EXPECT_FALSE(element_->IsDrawn());
  EXPECT_TRUE(element_->GetVisible());
}

}  // namespace
}  // namespace views
