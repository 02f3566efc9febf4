// The border of a bubble: where its arrow sits, whether the arrow is drawn,
// the bubble's colour and corners, and where the bubble goes beside its
// anchor. Nothing is drawn by this border itself; a subclass may paint.
//
//   manager->ShowBubble(std::nullopt, views::BubbleBorder::TOP_RIGHT, {});
//   auto border = std::make_unique<views::BubbleBorder>(
//       views::BubbleBorder::TOP_CENTER, views::BubbleBorder::NO_SHADOW,
//       SK_ColorWHITE);
//   border->set_visible_arrow(true);
//
// Placement: the bubble lies beyond the anchor's edge that the arrow names
// (below it for TOP_*, above for BOTTOM_*, right of it for LEFT_*, left of
// it for RIGHT_*), aligned by the arrow's second part; NONE and FLOAT
// centre it on the anchor. A visible arrow adds kVisibleArrowLength on the
// arrow's edge, and its rectangle (kVisibleArrowWidth along the edge,
// centred on the anchor) is kept in screen coordinates.
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_BUBBLE_BUBBLE_BORDER_H_
#define STANDIN_UI_VIEWS_BUBBLE_BUBBLE_BORDER_H_

#include "ui/color/color_variant.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/rounded_corners_f.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/border.h"

namespace views {

class BubbleBorder : public Border {
 public:
  // The edge the arrow is on, then its place along that edge.
  enum Arrow {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    LEFT_TOP,
    RIGHT_TOP,
    LEFT_BOTTOM,
    RIGHT_BOTTOM,
    TOP_CENTER,
    BOTTOM_CENTER,
    LEFT_CENTER,
    RIGHT_CENTER,
    NONE,
    FLOAT,
  };
  enum Shadow { STANDARD_SHADOW, DIALOG_SHADOW, NO_SHADOW };

  static constexpr int kVisibleArrowLength = 9;
  static constexpr int kVisibleArrowWidth = 20;

  static bool is_arrow_on_top(Arrow arrow) {
    return arrow == TOP_LEFT || arrow == TOP_RIGHT || arrow == TOP_CENTER;
  }
  static bool is_arrow_on_bottom(Arrow arrow) {
    return arrow == BOTTOM_LEFT || arrow == BOTTOM_RIGHT ||
           arrow == BOTTOM_CENTER;
  }
  static bool is_arrow_on_left(Arrow arrow) {
    return arrow == LEFT_TOP || arrow == LEFT_BOTTOM || arrow == LEFT_CENTER;
  }
  static bool is_arrow_on_right(Arrow arrow) {
    return arrow == RIGHT_TOP || arrow == RIGHT_BOTTOM ||
           arrow == RIGHT_CENTER;
  }

  BubbleBorder(Arrow arrow, Shadow shadow, ui::ColorVariant color);
  ~BubbleBorder() override;

  Arrow arrow() const { return arrow_; }
  Shadow shadow() const { return shadow_; }
  const ui::ColorVariant& color() const { return color_; }
  void set_visible_arrow(bool visible) { visible_arrow_ = visible; }
  bool visible_arrow() const { return visible_arrow_; }
  void set_rounded_corners(const gfx::RoundedCornersF& corners) {
    rounded_corners_ = corners;
  }
  const gfx::RoundedCornersF& rounded_corners() const {
    return rounded_corners_;
  }

  // The window bounds of a bubble of `contents_size` beside `anchor_rect`
  // (both screen coordinates); keeps the visible arrow's rectangle.
  gfx::Rect GetBounds(const gfx::Rect& anchor_rect,
                      const gfx::Size& contents_size);
  // In screen coordinates; empty while the arrow is not visible or before
  // the bubble was placed.
  const gfx::Rect& visible_arrow_rect() const { return visible_arrow_rect_; }

 private:
  const Arrow arrow_;
  const Shadow shadow_;
  const ui::ColorVariant color_;
  bool visible_arrow_ = false;
  gfx::RoundedCornersF rounded_corners_;
  gfx::Rect visible_arrow_rect_;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_BUBBLE_BUBBLE_BORDER_H_
