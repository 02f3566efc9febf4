#include "browser/ui/views/frame/pelva_browser_window_factory.h"

#include "base/no_destructor.h"
#include "browser/ui/views/frame/pelva_native_browser_frame_mac.h"

void InstallPelvaBrowserFrameFactories() {
  static base::NoDestructor<PelvaBrowserFramePartFactories> factories;
  BrowserFrame::SetPartFactories(factories.get());
}

std::unique_ptr<BrowserFrameMac>
PelvaBrowserFramePartFactories::CreateNativeFrame(BrowserFrame* frame,
                                                  BrowserView* browser_view) {
  return std::make_unique<PelvaNativeBrowserFrameMac>(frame, browser_view);
}
