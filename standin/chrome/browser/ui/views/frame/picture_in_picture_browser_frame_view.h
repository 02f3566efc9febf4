// The frame view of a picture-in-picture browser window. Headless, it adds
// nothing to a browser frame view.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_PICTURE_IN_PICTURE_BROWSER_FRAME_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_PICTURE_IN_PICTURE_BROWSER_FRAME_VIEW_H_

#include "chrome/browser/ui/views/frame/browser_non_client_frame_view.h"

class PictureInPictureBrowserFrameView : public BrowserNonClientFrameView {
  VIEWS_METADATA("PictureInPictureBrowserFrameView", BrowserNonClientFrameView)

 public:
  using BrowserNonClientFrameView::BrowserNonClientFrameView;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_FRAME_PICTURE_IN_PICTURE_BROWSER_FRAME_VIEW_H_
