/*
 * Checks the hit test's answers on a 1000 by 700 root with a table of points for the edges and
 * corners, the border's limits and the cases that keep the toolbar's code.
 */
#include "browser/ui/views/frame/toolbar_resize_hit_test.h"

#include <gtest/gtest.h>

#include "ui/base/hit_test.h"

namespace {

TEST(ToolbarResizeHitTest, EdgesOfACaptionToolbarResize) {
  // With a border of 8 the interior runs from 8 to 991 across and from 8 to 691 down, so 992 and
  // 692 are the first resizing coordinates on the far sides.
  const gfx::Size kRoot(1000, 700);
  const struct {
    int toolbar_code;
    gfx::Point point;
    bool can_resize;
    int expected;
  } kCases[] = {
      {HTCAPTION, {5, 5}, true, HTTOPLEFT},
      {HTCAPTION, {5, 100}, true, HTLEFT},
      {HTCAPTION, {5, 692}, true, HTBOTTOMLEFT},
      {HTCAPTION, {500, 7}, true, HTTOP},
      {HTCAPTION, {500, 692}, true, HTBOTTOM},
      {HTCAPTION, {995, 5}, true, HTTOPRIGHT},
      {HTCAPTION, {992, 100}, true, HTRIGHT},
      {HTCAPTION, {995, 695}, true, HTBOTTOMRIGHT},
      // The first and last points inside the border keep the caption.
      {HTCAPTION, {8, 8}, true, HTCAPTION},
      {HTCAPTION, {991, 100}, true, HTCAPTION},
      {HTCAPTION, {991, 691}, true, HTCAPTION},
      {HTCAPTION, {8, 3}, true, HTTOPLEFT},
      // A toolbar button, a point off the toolbar, a fixed-size window.
      {HTCLIENT, {5, 100}, true, HTCLIENT},
      {HTNOWHERE, {5, 100}, true, HTNOWHERE},
      {HTCAPTION, {5, 100}, false, HTCAPTION},
  };
  // The failure message names the row's inputs, since all rows share one expectation.
  for (const auto& c : kCases) {
    EXPECT_EQ(ToolbarResizeHitTest(c.toolbar_code, c.point, kRoot,
                                   c.can_resize),
              c.expected)
        << "code " << c.toolbar_code << " at " << c.point << " resizable "
        << c.can_resize;
  }
}

}  // namespace
