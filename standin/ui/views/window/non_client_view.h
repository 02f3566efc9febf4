// The part of a window around its client view (title bar, borders), and
// the window's hit test: which window part a point falls on.
//
//   int code = frame_view->NonClientHitTest(point);  // HTCAPTION, ...
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WINDOW_NON_CLIENT_VIEW_H_
#define STANDIN_UI_VIEWS_WINDOW_NON_CLIENT_VIEW_H_

#include "ui/base/hit_test.h"
#include "ui/gfx/geometry/point.h"
#include "ui/views/view.h"

namespace views {

class NonClientFrameView : public View {
  VIEWS_METADATA("NonClientFrameView", View)

 public:
  // The window part (ui/base/hit_test.h) at `point`, in this view's
  // coordinates; nowhere here.
  virtual int NonClientHitTest(const gfx::Point& point) { return HTNOWHERE; }
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WINDOW_NON_CLIENT_VIEW_H_
