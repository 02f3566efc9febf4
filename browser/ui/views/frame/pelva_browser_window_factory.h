// The system's window factories, installed in place of the platform's: a
// frame's native frame is a PelvaNativeBrowserFrameMac.
//
//   InstallPelvaBrowserFrameFactories();
//
// Threading: main thread, before the first window. Installing again is a
// no-op.

#ifndef BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_WINDOW_FACTORY_H_
#define BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_WINDOW_FACTORY_H_

#include <memory>

#include "chrome/browser/ui/views/frame/browser_frame.h"

void InstallPelvaBrowserFrameFactories();

class PelvaBrowserFramePartFactories : public BrowserFrame::PartFactories {
 public:
  // BrowserFrame::PartFactories:
  std::unique_ptr<BrowserFrameMac> CreateNativeFrame(
      BrowserFrame* frame,
      BrowserView* browser_view) override;
};

#endif  // BROWSER_UI_VIEWS_FRAME_PELVA_BROWSER_WINDOW_FACTORY_H_
