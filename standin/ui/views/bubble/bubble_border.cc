/*
 * Works out where a bubble's window goes beside its anchor and where its arrow lies. GetBounds()
 * settles the size first, because placing the window above or left of the anchor subtracts it,
 * then the position, and last stores the arrow's rectangle, which visible_arrow_rect() returns
 * until the next call.
 */
#include "ui/views/bubble/bubble_border.h"

namespace views {

BubbleBorder::BubbleBorder(Arrow arrow, Shadow shadow, ui::ColorVariant color)
    : Border(gfx::Insets()), arrow_(arrow), shadow_(shadow), color_(color) {}

BubbleBorder::~BubbleBorder() = default;

gfx::Rect BubbleBorder::GetBounds(const gfx::Rect& anchor_rect,
                                  const gfx::Size& contents_size) {
  const bool vertical = is_arrow_on_top(arrow_) || is_arrow_on_bottom(arrow_);
  const bool horizontal = is_arrow_on_left(arrow_) || is_arrow_on_right(arrow_);
  const int arrow_length = visible_arrow_ ? kVisibleArrowLength : 0;
  const int width =
      contents_size.width() + GetInsets().width() + (horizontal ? arrow_length : 0);
  const int height = contents_size.height() + GetInsets().height() +
                     (vertical ? arrow_length : 0);
  const gfx::Point center = anchor_rect.CenterPoint();

  // Both axes start centred on the anchor. The branches below replace the axis that leads away
  // from the anchor, and the other one only for a corner arrow, so the centre arrows, NONE and
  // FLOAT need no case of their own.
  int x = center.x() - width / 2;
  int y = center.y() - height / 2;
  if (vertical) {
    // For an anchor at (110, 70) of 30x40 and a 100x60 window, TOP_CENTER gives (75, 110) and
    // BOTTOM_CENTER gives (75, 10).
    y = is_arrow_on_top(arrow_) ? anchor_rect.bottom()
                                : anchor_rect.y() - height;
    if (arrow_ == TOP_LEFT || arrow_ == BOTTOM_LEFT) {
      x = anchor_rect.x();
    } else if (arrow_ == TOP_RIGHT || arrow_ == BOTTOM_RIGHT) {
      x = anchor_rect.right() - width;
    }
  } else if (horizontal) {
    x = is_arrow_on_left(arrow_) ? anchor_rect.right()
                                 : anchor_rect.x() - width;
    if (arrow_ == LEFT_TOP || arrow_ == RIGHT_TOP) {
      y = anchor_rect.y();
    } else if (arrow_ == LEFT_BOTTOM || arrow_ == RIGHT_BOTTOM) {
      y = anchor_rect.bottom() - height;
    }
  }
  const gfx::Rect bounds(x, y, width, height);

  // Cleared on each call, so no rectangle from an earlier placement survives once the arrow is
  // hidden.
  visible_arrow_rect_ = gfx::Rect();
  if (visible_arrow_ && vertical) {
    visible_arrow_rect_ = gfx::Rect(
        center.x() - kVisibleArrowWidth / 2,
        is_arrow_on_top(arrow_) ? bounds.y() : bounds.bottom() - arrow_length,
        kVisibleArrowWidth, arrow_length);
  } else if (visible_arrow_ && horizontal) {
    visible_arrow_rect_ = gfx::Rect(
        is_arrow_on_left(arrow_) ? bounds.x() : bounds.right() - arrow_length,
        center.y() - kVisibleArrowWidth / 2, arrow_length, kVisibleArrowWidth);
  }
  return bounds;
}

}  // namespace views
