// The frame view of a browser window: the non-client area around the
// browser view, which answers the window's hit test.
//
//   int code = frame->GetFrameView()->NonClientHitTest(point);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_NON_CLIENT_FRAME_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_NON_CLIENT_FRAME_VIEW_H_

#include "base/memory/raw_ptr.h"
#include "ui/views/window/non_client_view.h"

class BrowserFrame;
class BrowserView;

class BrowserNonClientFrameView : public views::NonClientFrameView {
  VIEWS_METADATA("BrowserNonClientFrameView", views::NonClientFrameView)

 public:
  // The frame's tree owns the view; both outlive it.
  BrowserNonClientFrameView(BrowserFrame* frame, BrowserView* browser_view)
      : frame_(frame), browser_view_(browser_view) {}

  BrowserFrame* frame() const { return frame_; }
  BrowserView* browser_view() const { return browser_view_; }

 private:
  raw_ptr<BrowserFrame> frame_;
  raw_ptr<BrowserView> browser_view_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_BROWSER_NON_CLIENT_FRAME_VIEW_H_
