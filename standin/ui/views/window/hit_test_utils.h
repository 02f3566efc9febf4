// The window part under a point of a view: the hit-test component of the
// deepest view there, or of the nearest ancestor up to `view` that has one.
//
//   int code = views::GetHitTestComponent(toolbar, point_in_root);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WINDOW_HIT_TEST_UTILS_H_
#define STANDIN_UI_VIEWS_WINDOW_HIT_TEST_UTILS_H_

#include "ui/gfx/geometry/point.h"

namespace views {

class View;

// `point_in_widget` is in the coordinates of `view`'s root. HTNOWHERE when
// the point is outside `view` or no view on the way has a component.
// REQUIRES: `view` is in a tree.
int GetHitTestComponent(View* view, const gfx::Point& point_in_widget);

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WINDOW_HIT_TEST_UTILS_H_
