#include "browser/ui/views/frame/pelva_browser_frame_view_mac.h"

#include "browser/ui/views/frame/pelva_browser_view.h"
#include "ui/base/hit_test.h"

int PelvaBrowserFrameViewMac::NonClientHitTest(const gfx::Point& point) {
  // Every window this view is made for has a PelvaBrowserView.
  const int toolbar_code =
      static_cast<PelvaBrowserView*>(browser_view())
          ->GetToolbarResizeHitTest(point);
  if (toolbar_code != HTNOWHERE) {
    return toolbar_code;
  }
  return BrowserFrameViewMac::NonClientHitTest(point);
}
