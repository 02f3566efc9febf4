/*
 * Owns the bubble's border as its view border and forwards placement and painting to it.
 */
#include "ui/views/bubble/bubble_frame_view.h"

#include <utility>

#include "base/check.h"

namespace views {

BubbleFrameView::BubbleFrameView() = default;
BubbleFrameView::~BubbleFrameView() = default;

void BubbleFrameView::SetBubbleBorder(std::unique_ptr<BubbleBorder> border) {
  // Taken before the move, which empties `border`; the base view then owns the object.
  bubble_border_ = border.get();
  SetBorder(std::move(border));
}

gfx::Rect BubbleFrameView::GetUpdatedWindowBounds(
    const gfx::Rect& anchor_rect,
    const gfx::Size& contents_size) {
  // SetBubbleBorder() must have been called first.
  CHECK(bubble_border_);
  return bubble_border_->GetBounds(anchor_rect, contents_size);
}

void BubbleFrameView::OnPaint(gfx::Canvas* canvas) {
  if (bubble_border_) {
    bubble_border_->Paint(*this, canvas);
  }
}

}  // namespace views
