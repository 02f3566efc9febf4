/*
 * Supplies the hooks through which the browser makes its windows: one function builds a window for
 * a browser, and a factory object picks the frame view and native frame that go with it. A window
 * is put together from the inside out: the view is made first, the frame is made around it and
 * then handed to the view, which is returned.
 */
#include "browser/ui/views/frame/pelva_browser_window_factory.h"

#include "base/feature_list.h"
#include "base/no_destructor.h"
#include "browser/ui/views/frame/pelva_browser_frame.h"
#include "browser/ui/views/frame/pelva_browser_frame_view_mac.h"
#include "browser/ui/views/frame/pelva_browser_view.h"
#include "browser/ui/views/frame/pelva_native_browser_frame_mac.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/ui_features.h"
#include "chrome/browser/ui/views/frame/picture_in_picture_browser_frame_view.h"

void InstallPelvaBrowserFrameFactories() {
  // Built on the first call and not destroyed, so the raw pointer given to BrowserFrame stays
  // valid until the process ends.
  static base::NoDestructor<PelvaBrowserFramePartFactories> factories;
  BrowserFrame::SetPartFactories(factories.get());
  Browser::SetWindowFactory(&CreatePelvaBrowserWindow);
}

std::unique_ptr<BrowserWindow> CreatePelvaBrowserWindow(Browser* browser,
                                                        bool user_gesture,
                                                        bool in_tab_dragging) {
  // Both conditions must hold: with the feature on, a browser that is not of the normal type still
  // gets the window built below.
  if (base::FeatureList::IsEnabled(features::kWebium) &&
      browser->is_type_normal()) {
    return Browser::CreatePlatformWindow(browser);
  }
  auto view = std::make_unique<PelvaBrowserView>(browser);
  // The frame takes a plain pointer to the view, so the view has to exist first.
  auto frame = std::make_unique<PelvaBrowserFrame>(view.get());
  if (in_tab_dragging) {
    // Set before the move below, which leaves `frame` null.
    frame->SetTabDragKind(TabDragKind::kAllTabs);
  }
  view->InitFrame(std::move(frame));
  return view;
}

std::unique_ptr<BrowserNonClientFrameView>
PelvaBrowserFramePartFactories::CreateFrameView(BrowserFrame* frame,
                                                BrowserView* browser_view) {
  if (browser_view->browser()->type() == Browser::TYPE_PICTURE_IN_PICTURE) {
    return std::make_unique<PictureInPictureBrowserFrameView>(frame,
                                                              browser_view);
  }
  return std::make_unique<PelvaBrowserFrameViewMac>(frame, browser_view);
}

std::unique_ptr<BrowserFrameMac>
PelvaBrowserFramePartFactories::CreateNativeFrame(BrowserFrame* frame,
                                                  BrowserView* browser_view) {
  return std::make_unique<PelvaNativeBrowserFrameMac>(frame, browser_view);
}
