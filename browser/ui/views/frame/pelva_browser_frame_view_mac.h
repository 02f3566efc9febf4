// The frame view of the system's macOS browser windows: the toolbar acts as
// the window's resize border, so the browser view's toolbar hit test is
// asked before the platform's.
//
//   PelvaBrowserFrameViewMac view(frame, browser_view);
//   view.NonClientHitTest(gfx::Point(5, 100));  // HTLEFT over the toolbar
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_FRAME_VIEW_MAC_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_FRAME_VIEW_MAC_H_

#include "chrome/browser/ui/views/frame/browser_frame_view_mac.h"

class PelvaBrowserFrameViewMac : public BrowserFrameViewMac {
 public:
  using BrowserFrameViewMac::BrowserFrameViewMac;

  // BrowserFrameViewMac: the toolbar's code when it has one, else the
  // platform's. `point` is in the root view's coordinates (the frame view
  // covers the window).
  int NonClientHitTest(const gfx::Point& point) override;
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_FRAME_VIEW_MAC_H_
