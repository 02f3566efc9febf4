// The system's window factories, installed in place of the platform's: a
// new browser's window is a PelvaBrowserView in a PelvaBrowserFrame (unless
// the platform's "Webium" makes its web-based window), a frame's frame view
// a PelvaBrowserFrameViewMac (the platform's own for picture-in-picture)
// and its native frame a PelvaNativeBrowserFrameMac.
//
//   InstallPelvaBrowserFrameFactories();
//   Browser* browser = Browser::Create(params);  // a PelvaBrowserView
//
// Threading: main thread, before the first window. Installing again is a
// no-op.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_WINDOW_FACTORY_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_WINDOW_FACTORY_H_

#include <memory>

#include "chrome/browser/ui/views/frame/browser_frame.h"

class Browser;
class BrowserWindow;

void InstallPelvaBrowserFrameFactories();

// The browser-window factory: `browser` owns the window it returns. A
// window made `in_tab_dragging` starts in an all-tabs drag.
std::unique_ptr<BrowserWindow> CreatePelvaBrowserWindow(Browser* browser,
                                                        bool user_gesture,
                                                        bool in_tab_dragging);

class PelvaBrowserFramePartFactories : public BrowserFrame::PartFactories {
 public:
  // BrowserFrame::PartFactories:
  std::unique_ptr<BrowserNonClientFrameView> CreateFrameView(
      BrowserFrame* frame,
      BrowserView* browser_view) override;
  std::unique_ptr<BrowserFrameMac> CreateNativeFrame(
      BrowserFrame* frame,
      BrowserView* browser_view) override;
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_WINDOW_FACTORY_H_
