/*
 * Drives the help bubble host inside a test window and checks its life from Show() to reset. The
 * fixture puts a tracked button at known coordinates; its Show() sets the text and the tracked
 * view first, since the host's own Show() needs both. ExpectReset() is the shared check for the
 * state after a bubble has gone, whichever way it went. Two parameterised suites repeat one body,
 * over the ways of hiding the button and over the reduced motion setting. Time is the task
 * environment's mock clock, so no test really waits.
 */
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_host_view.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_delegate_view.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "cc/paint/paint_shader.h"
#include "ui/base/interaction/element_identifier.h"
#include "ui/compositor/layer.h"
#include "ui/compositor/layer_animator.h"
#include "ui/compositor/paint_context.h"
#include "ui/gfx/animation/animation.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/transform.h"
#include "ui/views/controls/label.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

namespace {

class TrackedButton : public views::View {
 public:
  DECLARE_CLASS_ELEMENT_IDENTIFIER_VALUE(TrackedButton, kButton);
};
DEFINE_CLASS_ELEMENT_IDENTIFIER_VALUE(TrackedButton, kButton);

// A window at (100, 50) whose contents hold a container at (600, 10) with
// the tracked 34 x 28 button at (40, 6) in it (centre (657, 30) in the
// contents), and the host as the contents' last child.
class PelvaHelpBubbleHostViewTest : public views::ViewsTestBase {
 protected:
  void SetUp() override {
    views::ViewsTestBase::SetUp();
    window_ = CreateTestWidget();
    window_->SetBounds(gfx::Rect(100, 50, 1000, 700));
    contents_ = window_->SetContentsView(std::make_unique<views::View>());
    container_ = contents_->AddChildView(std::make_unique<views::View>());
    container_->SetBoundsRect(gfx::Rect(600, 10, 80, 40));
    button_ = container_->AddChildView(std::make_unique<TrackedButton>());
    button_->SetBoundsRect(gfx::Rect(40, 6, 34, 28));
    button_->SetProperty(views::kElementIdentifierKey, TrackedButton::kButton);
    host_ = contents_->AddChildView(
        std::make_unique<PelvaHelpBubbleHostView>());
    host_->SetVisible(false);
  }
  void TearDown() override {
    // The window goes before the base class takes down the environment that widgets live in. The
    // views behind the raw pointers go with it.
    window_.reset();
    // The motion preference is shared by the process; without this a reduced run would leak into
    // the next test.
    gfx::Animation::SetPrefersReducedMotionForTesting(false);
    views::ViewsTestBase::TearDown();
  }

  // Writes the text and the tracked view even while a bubble is open, so a refused second call
  // still changes text() but not the open bubble's title.
  bool Show(const std::string& text = "Palisar is on") {
    host_->set_text(text);
    host_->set_tracked_element(button_);
    return host_->Show();
  }
  // The bubble is gone and the host reset.
  void ExpectReset() {
    EXPECT_FALSE(host_->bubble_widget());
    EXPECT_EQ(host_->text(), "");
    EXPECT_FALSE(host_->tracked_element());
    EXPECT_FALSE(host_->GetVisible());
  }

  ScopedShippedStrings strings_;
  std::unique_ptr<views::Widget> window_;
  views::View* contents_ = nullptr;
  views::View* container_ = nullptr;
  views::View* button_ = nullptr;
  PelvaHelpBubbleHostView* host_ = nullptr;
};

TEST_F(PelvaHelpBubbleHostViewTest, TransparentAndTakesNoEvents) {
  EXPECT_EQ(host_->bounds().size(), gfx::Size(60, 60));
  EXPECT_FALSE(host_->GetCanProcessEventsWithinSubtree());
  ASSERT_TRUE(host_->layer());
  EXPECT_FALSE(host_->layer()->fills_bounds_opaquely());
  // Shown before the hit test, since only then does the host cover (657, 30): it spans x 627 to
  // 687 and y 0 to 60.
  ASSERT_TRUE(Show());
  // A click on the ring reaches the button below it.
  EXPECT_EQ(contents_->GetEventHandlerForPoint({657, 30}), button_);
  EXPECT_EQ(host_->GetClassName(), "PelvaHelpBubbleHostView");
}

TEST_F(PelvaHelpBubbleHostViewTest, OneBubbleCentredOnTheTrackedView) {
  ASSERT_TRUE(Show());
  views::Widget* bubble = host_->bubble_widget();
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->IsVisible());
  EXPECT_EQ(bubble->parent(), window_.get());
  auto* delegate =
      static_cast<PelvaHelpBubbleDelegateView*>(bubble->widget_delegate());
  EXPECT_EQ(delegate->GetAnchorView(), host_);
  EXPECT_EQ(delegate->title_label()->GetText(), u"Palisar is on");
  // The origin is the button's centre less 30 each way: (657 - 30, 30 - 30) = (627, 0).
  EXPECT_EQ(host_->bounds(), gfx::Rect(627, 0, 60, 60));
  EXPECT_TRUE(host_->GetVisible());

  EXPECT_FALSE(Show("again")) << "one is open";
  EXPECT_EQ(host_->bubble_widget(), bubble);
  EXPECT_EQ(delegate->title_label()->GetText(), u"Palisar is on");
}

TEST_F(PelvaHelpBubbleHostViewTest, EmptyTextOpensNothing) {
  EXPECT_FALSE(Show(""));
  EXPECT_FALSE(host_->bubble_widget());
  EXPECT_FALSE(host_->GetVisible());
  EXPECT_TRUE(window_->GetChildWidgets().empty());
}

TEST_F(PelvaHelpBubbleHostViewTest, TrackedViewWithoutAnIdentifierIsAFault) {
  // A default-constructed identifier is the null one and replaces the value the fixture set. The
  // failing Show() runs in a child process, so this process's host is untouched.
  button_->SetProperty(views::kElementIdentifierKey, ui::ElementIdentifier());
  EXPECT_DEATH(Show(), "element identifier");
}

// Hears why a widget closes, and lets go of it as it goes.
class CloseReasonRecorder : public views::WidgetObserver {
 public:
  explicit CloseReasonRecorder(views::Widget* widget) : widget_(widget) {
    widget_->AddObserver(this);
  }
  ~CloseReasonRecorder() override {
    if (widget_) {
      widget_->RemoveObserver(this);
    }
  }
  // The reason is copied here because the widget may be destroyed before the test looks. It stays
  // empty if no close was announced.
  void OnWidgetClosing(views::Widget* widget) override {
    reason = widget->closed_reason();
  }
  void OnWidgetDestroying(views::Widget* widget) override {
    widget_->RemoveObserver(this);
    widget_ = nullptr;
  }
  std::optional<views::Widget::ClosedReason> reason;

 private:
  views::Widget* widget_;
};

TEST_F(PelvaHelpBubbleHostViewTest, ClosesFifteenSecondsAfterItWasOnScreen) {
  ASSERT_TRUE(Show());
  views::Widget* bubble = host_->bubble_widget();
  CloseReasonRecorder recorder(bubble);
  task_environment()->FastForwardBy(base::Seconds(10));
  // Off screen and back: the seconds count again.
  bubble->Hide();
  bubble->ShowInactive();
  // By the end of this step 10 + 14 = 24 seconds have passed since the first show but just 14
  // since the second, so a timer that was not restarted would have closed the bubble.
  task_environment()->FastForwardBy(base::Seconds(14));
  ASSERT_EQ(host_->bubble_widget(), bubble);
  EXPECT_FALSE(bubble->IsClosed());
  // The fifteenth second fires the timer, and fast-forwarding also runs the tasks that destroy the
  // widget. `bubble` must not be read after this, hence the recorder.
  task_environment()->FastForwardBy(base::Seconds(1));
  EXPECT_EQ(recorder.reason, views::Widget::ClosedReason::kLostFocus);
  ExpectReset();
}

TEST_F(PelvaHelpBubbleHostViewTest, ClosedBubbleLeavesTheHostReadyAgain) {
  ASSERT_TRUE(Show());
  // CloseNow() destroys the widget within the call, so the reset can be checked without running a
  // loop.
  host_->bubble_widget()->CloseNow();
  ExpectReset();
  ASSERT_TRUE(Show("second"));
  EXPECT_EQ(static_cast<PelvaHelpBubbleDelegateView*>(
                host_->bubble_widget()->widget_delegate())
                ->title_label()
                ->GetText(),
            u"second");
}

enum class Hide { kTrackedView, kContainer, kRemoveTrackedView };

class PelvaHelpBubbleHostViewHideTest
    : public PelvaHelpBubbleHostViewTest,
      public testing::WithParamInterface<Hide> {};

TEST_P(PelvaHelpBubbleHostViewHideTest, HidingClosesAtOnceAsLostFocus) {
  ASSERT_TRUE(Show());
  views::Widget* bubble = host_->bubble_widget();
  switch (GetParam()) {
    case Hide::kTrackedView:
      button_->SetVisible(false);
      break;
    case Hide::kContainer:
      // Hides an ancestor: the button's own visible flag stays set, yet it is no longer drawn.
      container_->SetVisible(false);
      break;
    case Hide::kRemoveTrackedView:
      // The returned owner is discarded, which deletes the button at once, so the fixture's
      // pointer is cleared.
      container_->RemoveChildViewT(button_);
      button_ = nullptr;
      break;
  }
  // The widget is marked closed at once but destroyed by a posted task, so `bubble` may still be
  // read until the loop below runs. After that only the host's state is checked.
  EXPECT_TRUE(bubble->IsClosed());
  EXPECT_EQ(bubble->closed_reason(), views::Widget::ClosedReason::kLostFocus);
  base::RunLoop().RunUntilIdle();
  ExpectReset();
}

INSTANTIATE_TEST_SUITE_P(All,
                         PelvaHelpBubbleHostViewHideTest,
                         testing::Values(Hide::kTrackedView,
                                         Hide::kContainer,
                                         Hide::kRemoveTrackedView));

TEST_F(PelvaHelpBubbleHostViewTest, FollowsTheTrackedViewAndTheWindow) {
  ASSERT_TRUE(Show());
  views::Widget* bubble = host_->bubble_widget();
  const gfx::Rect bubble_before = bubble->GetWindowBoundsInScreen();
  // Moving the button 40 to the left puts its centre at 617, so the host goes to 617 - 30 = 587.
  button_->SetBoundsRect(gfx::Rect(0, 6, 34, 28));
  EXPECT_EQ(host_->bounds(), gfx::Rect(587, 0, 60, 60));
  EXPECT_EQ(bubble->GetWindowBoundsInScreen().x(), bubble_before.x() - 40)
      << "the bubble follows its anchor";

  window_->SetBounds(gfx::Rect(300, 200, 1200, 700));
  // Positions inside the contents do not change with the window; on screen the host is at 300 +
  // 587 = 887. The bubble has gone 40 left with the button and 200 right with the window, a net
  // 160.
  EXPECT_EQ(host_->bounds(), gfx::Rect(587, 0, 60, 60));
  EXPECT_EQ(host_->GetBoundsInScreen(), gfx::Rect(887, 200, 60, 60));
  EXPECT_EQ(bubble->GetWindowBoundsInScreen().x(), bubble_before.x() + 160);
}

class PelvaHelpBubbleHostViewMotionTest
    : public PelvaHelpBubbleHostViewTest,
      public testing::WithParamInterface<bool> {};

TEST_P(PelvaHelpBubbleHostViewMotionTest, PulsesUnlessMotionIsReduced) {
  const bool reduced = GetParam();
  gfx::Animation::SetPrefersReducedMotionForTesting(reduced);
  ASSERT_TRUE(Show());
  ui::LayerAnimator* animator = host_->layer()->GetAnimator();
  if (reduced) {
    EXPECT_FALSE(animator->is_animating());
    return;
  }
  ASSERT_EQ(animator->sequences().size(), 1u);
  const ui::LayerAnimationSequence& pulse = *animator->sequences()[0];
  EXPECT_TRUE(pulse.is_cyclic());
  ASSERT_EQ(pulse.elements().size(), 2u);
  // The scaling happens between moving the centre to the origin and back, so (30, 30) stays put
  // while the corner (0, 0) goes to 30 - 0.7 x 30 = 9. At its smallest the host covers 42 of its
  // 60 pixels.
  gfx::Transform shrunk = gfx::Transform::MakeTranslation(30, 30);
  shrunk.Scale(0.7, 0.7);
  shrunk.Translate(-30, -30);
  EXPECT_EQ(pulse.elements()[0]->target_transform(), shrunk);
  EXPECT_EQ(pulse.elements()[0]->target_transform().MapPoint({30, 30}),
            gfx::Point(30, 30))
      << "about the centre";
  EXPECT_EQ(pulse.elements()[0]->duration(), base::Seconds(1));
  // The second step returns to full size, so the cycle repeats every two seconds without a jump.
  EXPECT_TRUE(pulse.elements()[1]->target_transform().IsIdentity());
  EXPECT_EQ(pulse.elements()[1]->duration(), base::Seconds(1));
}

INSTANTIATE_TEST_SUITE_P(All,
                         PelvaHelpBubbleHostViewMotionTest,
                         testing::Bool());

TEST_F(PelvaHelpBubbleHostViewTest, PaintsTwoGradientRingsAboutTheCentre) {
  gfx::Canvas canvas;
  // Painted without Show(): the rings need neither a tracked view nor an open bubble.
  host_->layer()->Paint(ui::PaintContext(&canvas, 1.0f));
  ASSERT_EQ(canvas.calls().size(), 2u);
  // A stroke straddles its radius: the outer ring covers 26 to 28 and the inner one 17 to 23,
  // which leaves a gap between them and keeps both within the 30 pixels from centre to edge.
  const struct {
    float radius;
    float stroke_width;
  } kRings[] = {{27, 2}, {20, 6}};
  for (size_t i = 0; i < 2; ++i) {
    const gfx::Canvas::Call& call = canvas.calls()[i];
    EXPECT_EQ(call.kind, gfx::Canvas::Call::Kind::kCircle);
    EXPECT_EQ(call.center, gfx::Point(30, 30));
    EXPECT_EQ(call.circle_radius, kRings[i].radius);
    EXPECT_EQ(call.stroke_width, kRings[i].stroke_width);
    EXPECT_EQ(call.style, cc::PaintFlags::kStroke_Style);
    EXPECT_TRUE(call.anti_alias);
    ASSERT_TRUE(call.shader);
    EXPECT_EQ(call.shader->start(), SkPoint::Make(0, 0));
    EXPECT_EQ(call.shader->end(), SkPoint::Make(60, 60));
    EXPECT_EQ(call.shader->tile_mode(), SkTileMode::kClamp);
    EXPECT_EQ(call.shader->positions(), (std::vector<float>{0, 0.43f, 0.93f}));
    EXPECT_EQ(call.shader->colors(),
              (std::vector<SkColor4f>{{0.65f, 0.54f, 1.0f, 1.0f},
                                      {1.0f, 0.09f, 0.57f, 1.0f},
                                      {0.98f, 0.44f, 0.31f, 1.0f}}));
  }
}

}  // namespace
