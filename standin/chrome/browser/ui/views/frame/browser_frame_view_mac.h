// The macOS frame view of a browser window. Its hit test gives the client
// view's part (the client) where the client view lies, else the caption
// within the frame view, else nowhere.
//
//   BrowserFrameViewMac view(frame, browser_view);
//   view.NonClientHitTest(point);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_VIEW_MAC_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_VIEW_MAC_H_

#include "chrome/browser/ui/views/frame/browser_non_client_frame_view.h"

class BrowserFrameViewMac : public BrowserNonClientFrameView {
  VIEWS_METADATA("BrowserFrameViewMac", BrowserNonClientFrameView)

 public:
  using BrowserNonClientFrameView::BrowserNonClientFrameView;

  // views::NonClientFrameView: `point` in this view's coordinates.
  int NonClientHitTest(const gfx::Point& point) override;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_FRAME_VIEW_MAC_H_
