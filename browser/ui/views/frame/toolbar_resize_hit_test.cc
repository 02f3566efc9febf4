/*
 * Maps a point near the window's edges to a resize code in stages: first the cases that keep the
 * toolbar's code, then the left column, the middle and the right column.
 */
#include "browser/ui/views/frame/toolbar_resize_hit_test.h"

#include "ui/base/hit_test.h"

int ToolbarResizeHitTest(int toolbar_code,
                         const gfx::Point& point,
                         const gfx::Size& root_size,
                         bool can_resize) {
  if (toolbar_code == HTNOWHERE || toolbar_code == HTCLIENT || !can_resize) {
    return toolbar_code;
  }
  const int w = root_size.width();
  const int h = root_size.height();
  const int x = point.x();
  const int y = point.y();
  constexpr int kBorder = kToolbarResizeBorder;
  if (x >= kBorder && x <= w - kBorder - 1 && y >= kBorder &&
      y <= h - kBorder - 1) {
    return toolbar_code;
  }
  // x == 8 gets this far only with y in a border, so (8, 3) is top left while (8, 100) has already
  // returned.
  if (x <= kBorder) {
    return y <= kBorder ? HTTOPLEFT : (y < h - kBorder ? HTLEFT : HTBOTTOMLEFT);
  }
  if (x < w - kBorder) {
    return y <= kBorder ? HTTOP : HTBOTTOM;
  }
  return y <= kBorder ? HTTOPRIGHT
                      : (y < h - kBorder ? HTRIGHT : HTBOTTOMRIGHT);
}
