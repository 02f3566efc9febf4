/*
 * Draws a pulsing ring over a tracked view and runs the help bubble anchored to that ring. Show()
 * creates the bubble, starts watching the bubble, the tracked view and the host's own widget, and
 * places the ring. The bubble closes when its timer runs out or the tracked view is hidden; these
 * paths meet in CloseBubble(). The state is cleared later, in OnWidgetDestroying, however the
 * bubble came to close. That also drops the text and the tracked view, so both must be set again
 * before the next Show().
 */
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_host_view.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "browser/ui/views/pelva_help_bubble/pelva_help_bubble_delegate_view.h"
#include "cc/paint/paint_flags.h"
#include "cc/paint/paint_shader.h"
#include "third_party/skia/include/core/SkPoint.h"
#include "third_party/skia/include/core/SkTileMode.h"
#include "ui/base/interaction/element_tracker.h"
#include "ui/compositor/layer.h"
#include "ui/compositor/layer_animation_element.h"
#include "ui/compositor/layer_animation_sequence.h"
#include "ui/compositor/layer_animator.h"
#include "ui/gfx/animation/animation.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/transform.h"
#include "ui/views/interaction/element_tracker_views.h"
#include "ui/views/view_class_properties.h"

namespace {

// The ring's gradient runs corner to corner of the host.
constexpr SkPoint kGradientPoints[] = {SkPoint::Make(0, 0),
                                       SkPoint::Make(60, 60)};
constexpr SkColor4f kGradientColors[] = {
    {0.65f, 0.54f, 1.0f, 1.0f},
    {1.0f, 0.09f, 0.57f, 1.0f},
    {0.98f, 0.44f, 0.31f, 1.0f},
};
// Measured along the diagonal: the middle colour sits at about (26, 26) and the last at about (56,
// 56). The host's centre at 0.5 is 0.14 of the way between them, and past 0.93 the last colour
// holds.
constexpr float kGradientPositions[] = {0.0f, 0.43f, 0.93f};

}  // namespace

PelvaHelpBubbleHostView::PelvaHelpBubbleHostView() {
  // The tracked view below stays clickable.
  SetCanProcessEventsWithinSubtree(false);
  // A layer of its own lets the pulse animate a transform on it; it is marked as not opaque
  // because the ring leaves most of its area unpainted.
  SetPaintToLayer();
  layer()->SetFillsBoundsOpaquely(false);
  SetBoundsRect(gfx::Rect(kHostSize));
}

PelvaHelpBubbleHostView::~PelvaHelpBubbleHostView() {
  // The bubble is anchored here: it must not outlive its anchor.
  if (bubble_widget_) {
    views::Widget* widget = bubble_widget_;
    // Observation and pointer are dropped before CloseNow(), which destroys the widget at once and
    // would otherwise call OnWidgetDestroying on a host that is being destroyed.
    bubble_widget_observation_.Reset();
    bubble_widget_ = nullptr;
    widget->CloseNow();
  }
}

// Returns false when a bubble is already up or the text is empty. The tracked view is required
// even when the text is empty, since its check comes first.
bool PelvaHelpBubbleHostView::Show() {
  if (bubble_widget_) {
    return false;
  }
  CHECK(tracked_element_);
  if (text_.empty()) {
    // Nothing to say: no bubble.
    return false;
  }
  const ui::ElementIdentifier id =
      tracked_element_->GetProperty(views::kElementIdentifierKey);
  CHECK(id) << "the tracked view has no element identifier";

  // The widget owns the delegate view; bubble_widget_ is a plain pointer that OnWidgetDestroying
  // clears.
  bubble_widget_ = views::BubbleDialogDelegateView::CreateBubble(
      std::make_unique<PelvaHelpBubbleDelegateView>(this, text_));

  // Must come before the widget is shown, or the visibility change that starts the close timer
  // would be missed.
  bubble_widget_observation_.Observe(bubble_widget_);
  view_observation_.Observe(tracked_element_);
  if (views::Widget* widget = GetWidget()) {
    host_widget_observation_.Observe(widget);
  }

  // The callback lasts as long as the subscription is held, and the weak pointer makes a late call
  // do nothing once the host is gone.
  hidden_subscription_ =
      ui::ElementTracker::GetElementTracker()->AddElementHiddenCallback(
          id, views::ElementTrackerViews::GetContextForView(tracked_element_),
          base::BindRepeating(&PelvaHelpBubbleHostView::OnTrackedElementHidden,
                              weak_ptr_factory_.GetWeakPtr()));

  // Showing starts the close timer: see OnWidgetVisibilityChanged.
  bubble_widget_->Show();
  // Also makes the ring visible again after an earlier bubble's end has hidden it.
  UpdatePosition();

  if (!gfx::Animation::PrefersReducedMotion()) {
    // Scales about the middle, so the ring stays centred on its spot; scaling about the origin
    // would shift it towards a corner.
    const gfx::Transform shrunk = gfx::TransformAboutPivot(
        GetLocalBounds().CenterPoint(),
        gfx::Transform::MakeScale(kPulseScale, kPulseScale));
    auto* pulse = new ui::LayerAnimationSequence();
    pulse->AddElement(ui::LayerAnimationElement::CreateTransformElement(
        shrunk, kPulseStepDuration));
    pulse->AddElement(ui::LayerAnimationElement::CreateTransformElement(
        gfx::Transform(), kPulseStepDuration));
    pulse->set_is_cyclic(true);
    // The animator takes ownership of the sequence, hence the plain new above. Being cyclic, it
    // repeats until it is stopped.
    layer()->GetAnimator()->StartAnimation(pulse);
  }
  return true;
}

void PelvaHelpBubbleHostView::OnPaint(gfx::Canvas* canvas) {
  cc::PaintFlags flags;
  flags.setAntiAlias(true);
  flags.setStyle(cc::PaintFlags::kStroke_Style);
  flags.setShader(cc::PaintShader::MakeLinearGradient(
      kGradientPoints, kGradientColors, kGradientPositions,
      std::size(kGradientColors), SkTileMode::kClamp));
  const gfx::Point center = GetContentsBounds().CenterPoint();
  flags.setStrokeWidth(kOuterRingStrokeWidth);
  canvas->DrawCircle(center, kOuterRingRadius, flags);
  flags.setStrokeWidth(kInnerRingStrokeWidth);
  canvas->DrawCircle(center, kInnerRingRadius, flags);
}

void PelvaHelpBubbleHostView::UpdatePosition() {
  // Without a tracked view or a parent there is nothing to measure, and the ring keeps its place
  // and visibility.
  if (!tracked_element_ || !parent()) {
    return;
  }
  gfx::Point center = tracked_element_->GetLocalBounds().CenterPoint();
  // Goes by way of the screen, because the tracked view and the host's parent need not share an
  // ancestor.
  views::View::ConvertPointToScreen(tracked_element_, &center);
  views::View::ConvertPointFromScreen(parent(), &center);
  SetBoundsRect(gfx::Rect(center.x() + kOffsetFromCenter,
                          center.y() + kOffsetFromCenter, kHostSize.width(),
                          kHostSize.height()));
  SetVisible(true);
}

void PelvaHelpBubbleHostView::StartCloseTimer() {
  // Starting a timer that is already running restarts it, so a bubble that becomes visible again
  // gets the full delay.
  close_timer_.Start(FROM_HERE, kAutoCloseDelay,
                     base::BindOnce(&PelvaHelpBubbleHostView::CloseBubble,
                                    weak_ptr_factory_.GetWeakPtr()));
}

void PelvaHelpBubbleHostView::CloseBubble() {
  if (bubble_widget_) {
    // Leaves the members alone: until the widget is really destroyed, bubble_widget_ stays set and
    // Show() keeps returning false.
    bubble_widget_->CloseWithReason(views::Widget::ClosedReason::kLostFocus);
  }
}

void PelvaHelpBubbleHostView::OnTrackedElementHidden(
    ui::TrackedElement* element) {
  CloseBubble();
}

void PelvaHelpBubbleHostView::OnViewBoundsChanged(views::View* observed_view) {
  if (observed_view == tracked_element_) {
    UpdatePosition();
  }
}

void PelvaHelpBubbleHostView::OnViewVisibilityChanged(
    views::View* observed_view,
    views::View* starting_view) {
  // IsDrawn() takes the ancestors into account, so hiding a parent of the tracked view closes the
  // bubble too.
  if (observed_view == tracked_element_ && !observed_view->IsDrawn()) {
    CloseBubble();
  }
}

void PelvaHelpBubbleHostView::OnViewIsDeleting(views::View* observed_view) {
  // Also a view tracked before the current one: its observation ends here.
  if (view_observation_.IsObservingSource(observed_view)) {
    view_observation_.Reset();
  }
  // A pointer to the deleted view must not remain; UpdatePosition() does nothing while it is null.
  if (observed_view == tracked_element_) {
    tracked_element_ = nullptr;
  }
}

void PelvaHelpBubbleHostView::OnWidgetBoundsChanged(
    views::Widget* widget,
    const gfx::Rect& new_bounds) {
  // The bubble's own moves follow the host, not the other way round.
  if (widget != bubble_widget_) {
    UpdatePosition();
  }
}

void PelvaHelpBubbleHostView::OnWidgetVisibilityChanged(views::Widget* widget,
                                                        bool visible) {
  // The seconds count from the moment the bubble is on screen.
  if (widget == bubble_widget_ && visible) {
    StartCloseTimer();
  }
}

void PelvaHelpBubbleHostView::OnWidgetDestroying(views::Widget* widget) {
  // Done for either widget: a host widget that is going away must not stay observed, and once the
  // bubble ends its moves no longer matter.
  host_widget_observation_.Reset();
  if (widget != bubble_widget_) {
    return;
  }
  bubble_widget_observation_.Reset();
  view_observation_.Reset();
  text_.clear();
  hidden_subscription_ = {};
  tracked_element_ = nullptr;
  bubble_widget_ = nullptr;
  // A timer left running would close the next bubble too early.
  close_timer_.Stop();
  SetVisible(false);
}
