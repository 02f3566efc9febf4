// Lets the toolbar act as the window's resize border: within 8 points of the
// root view's edges, a point over the toolbar's caption area answers the
// resize code of that edge or corner. The browser view's hit test asks the
// toolbar for its code at the point and hands it here.
//
//   int code = ToolbarResizeHitTest(HTCAPTION, gfx::Point(5, 100),
//                                   gfx::Size(1000, 700), true);  // HTLEFT
//
// Threading: a pure function; any thread.

#ifndef BROWSER_UI_VIEWS_FRAME_TOOLBAR_RESIZE_HIT_TEST_H_
#define BROWSER_UI_VIEWS_FRAME_TOOLBAR_RESIZE_HIT_TEST_H_

#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/size.h"

// The width of the resize border over the toolbar.
inline constexpr int kToolbarResizeBorder = 8;

// `toolbar_code` is the toolbar's hit-test component at `point` (HTNOWHERE
// outside it), `point` in the coordinates of a root view of `root_size`.
// Nowhere, client and an unresizable window keep the toolbar's code, as does
// a point away from the edges.
int ToolbarResizeHitTest(int toolbar_code,
                         const gfx::Point& point,
                         const gfx::Size& root_size,
                         bool can_resize);

#endif  // BROWSER_UI_VIEWS_FRAME_TOOLBAR_RESIZE_HIT_TEST_H_
