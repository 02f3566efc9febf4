/*
 * Builds an anchored bubble window and keeps it beside its anchor. CreateBubble() makes the
 * widget, with the frame supplied by CreateNonClientFrameView(); SizeToContents() then hands the
 * anchor's rectangle and the preferred size to that frame and applies the bounds it returns. An
 * AnchorObserver repeats this step when the anchor view or its widget moves. A bubble with no
 * widget of its own as delegate only resizes itself as a view.
 */
#include "ui/views/bubble/bubble_dialog_delegate_view.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/scoped_observation.h"
#include "ui/views/view_observer.h"
#include "ui/views/bubble/bubble_frame_view.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

namespace views {

// Places the bubble again when its anchor view or the anchor's widget
// moves; forgets an anchor view that goes.
class BubbleDialogDelegateView::AnchorObserver : public ViewObserver,
                                                 public WidgetObserver {
 public:
  // Needs a non-null anchor view, which CreateBubble() checks before making the observer. The
  // anchor may be in no widget, and then only the view is watched.
  explicit AnchorObserver(BubbleDialogDelegateView* bubble) : bubble_(bubble) {
    view_observation_.Observe(bubble->anchor_view_);
    if (Widget* widget = bubble->anchor_view_->GetWidget()) {
      widget_observation_.Observe(widget);
    }
  }

  // ViewObserver:
  void OnViewBoundsChanged(View* view) override { bubble_->SizeToContents(); }
  // Clearing the pointer makes GetAnchorRect() return an empty rectangle instead of reading a
  // deleted view. Dropping the widget too keeps its later moves from placing the bubble against
  // that empty rectangle.
  void OnViewIsDeleting(View* view) override {
    view_observation_.Reset();
    widget_observation_.Reset();
    bubble_->anchor_view_ = nullptr;
  }
  // WidgetObserver:
  void OnWidgetBoundsChanged(Widget* widget, const gfx::Rect& bounds) override {
    bubble_->SizeToContents();
  }
  void OnWidgetDestroying(Widget* widget) override {
    widget_observation_.Reset();
  }

 private:
  BubbleDialogDelegateView* const bubble_;
  base::ScopedObservation<View, ViewObserver> view_observation_{this};
  base::ScopedObservation<Widget, WidgetObserver> widget_observation_{this};
};

// static
int BubbleDialogDelegateView::SnapDialogWidth(int width) {
  // Must stay in ascending order, as the first entry that fits wins: 300 gives 320, 321 gives 448,
  // and 600, above the last entry, comes back unchanged.
  static constexpr int kSnapWidths[] = {320, 448, 512};
  for (int snap : kSnapWidths) {
    if (width <= snap) {
      return snap;
    }
  }
  return width;
}

BubbleDialogDelegateView::BubbleDialogDelegateView() = default;

BubbleDialogDelegateView::~BubbleDialogDelegateView() = default;

void BubbleDialogDelegateView::SetFootnoteView(std::unique_ptr<View> footnote) {
  footnote_ = std::move(footnote);
}

void BubbleDialogDelegateView::SizeToContents() {
  ++size_to_contents_count_;
  // The delegate's widget, not View::GetWidget(): a bubble that is just some widget's contents
  // must not move that window.
  Widget* widget = WidgetDelegate::GetWidget();
  BubbleFrameView* frame = GetBubbleFrameView();
  if (!widget || !frame) {
    SizeToPreferredSize();
    return;
  }
  widget->SetBounds(
      frame->GetUpdatedWindowBounds(GetAnchorRect(), GetPreferredSize()));
}

gfx::Size BubbleDialogDelegateView::CalculatePreferredSize() const {
  int width = 0;
  int height = 0;
  for (const auto& child : children()) {
    if (!child->GetVisible()) {
      continue;
    }
    const gfx::Size size = child->GetPreferredSize();
    width = std::max(width, size.width());
    height += size.height();
  }
  // The fixed width already includes the margins, while the height still adds them. With the
  // default margins, a visible 200x50 child gives 240x82, or 320x82 at a fixed width of 320.
  if (fixed_width_) {
    return gfx::Size(fixed_width_, height + margins_.height());
  }
  return gfx::Size(width + margins_.width(), height + margins_.height());
}

BubbleDialogDelegateView::BubbleDialogDelegateView(View* anchor_view,
                                                   BubbleBorder::Arrow arrow,
                                                   BubbleBorder::Shadow shadow)
    : anchor_view_(anchor_view), arrow_(arrow), shadow_(shadow) {}

// static
Widget* BubbleDialogDelegateView::CreateBubble(
    std::unique_ptr<BubbleDialogDelegateView> bubble) {
  // A bubble that already has a parent is owned by that tree, so handing it to a widget as well
  // would give it two owners.
  CHECK(bubble && !bubble->parent());
  Widget::InitParams params(Widget::InitParams::TYPE_BUBBLE);
  const Widget* anchor_widget =
      bubble->anchor_view_ ? bubble->anchor_view_->GetWidget() : nullptr;
  params.parent = anchor_widget ? anchor_widget->GetNativeWindow() : nullptr;
  // The widget adopts the unparented contents view: the tree owns it.
  BubbleDialogDelegateView* raw = bubble.release();
  params.delegate = raw;
  auto* widget = new Widget(std::move(params));
  // Has to follow the widget's construction, since placement needs both the widget and its frame.
  raw->SizeToContents();
  if (raw->anchor_view_) {
    // Made after the first placement, so it deals only with later moves. A bubble without an
    // anchor gets no observer.
    raw->anchor_observer_ = std::make_unique<AnchorObserver>(raw);
  }
  return widget;
}

gfx::Rect BubbleDialogDelegateView::GetAnchorRect() const {
  return anchor_view_ ? anchor_view_->GetBoundsInScreen() : gfx::Rect();
}

BubbleFrameView* BubbleDialogDelegateView::GetBubbleFrameView() {
  Widget* widget = WidgetDelegate::GetWidget();
  NonClientFrameView* frame =
      widget ? widget->GetNonClientFrameView() : nullptr;
  // The type is checked before the cast because a subclass may override CreateNonClientFrameView()
  // with another kind of frame; the result is then null and SizeToContents() falls back to
  // resizing the view.
  return frame && frame->IsA(BubbleFrameView::MetaData())
             ? static_cast<BubbleFrameView*>(frame)
             : nullptr;
}

// Reads the arrow, shadow, colour and radius once, when the frame is made. Setting them on the
// bubble afterwards leaves the existing border as it was, so they belong before CreateBubble().
std::unique_ptr<NonClientFrameView>
BubbleDialogDelegateView::CreateNonClientFrameView(Widget* widget) {
  auto frame = std::make_unique<BubbleFrameView>();
  auto border = std::make_unique<BubbleBorder>(arrow_, shadow_, color_);
  if (corner_radius_) {
    border->set_rounded_corners(gfx::RoundedCornersF(corner_radius_));
  }
  frame->SetBubbleBorder(std::move(border));
  return frame;
}

}  // namespace views
