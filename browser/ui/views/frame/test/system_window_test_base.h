// A fixture whose windows are made as the browser makes them: the system's
// window and frame factories installed, so every window is a
// PelvaBrowserView in a PelvaBrowserFrame.
//
//   Browser* browser = AddWindow();
//   ViewOf(browser)->frame()->native_browser_frame();
//
// Threading: the test's thread.

#ifndef BROWSER_UI_VIEWS_FRAME_TEST_SYSTEM_WINDOW_TEST_BASE_H_
#define BROWSER_UI_VIEWS_FRAME_TEST_SYSTEM_WINDOW_TEST_BASE_H_

#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/frame/pelva_browser_view.h"
#include "browser/ui/views/frame/pelva_browser_window_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/frame/browser_frame.h"

class SystemWindowTestBase : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    // Before the profile, which registers its preferences: the system's
    // windows read their keys from it.
    commands::AcceleratorServiceFactory::GetInstance();
    BrowserWindowTestBase::SetUp();
    InstallPelvaBrowserFrameFactories();
  }
  void TearDown() override {
    BrowserWindowTestBase::TearDown();
    Browser::SetWindowFactory(nullptr);
    BrowserFrame::SetPartFactories(nullptr);
  }

  static PelvaBrowserView* ViewOf(Browser* browser) {
    return static_cast<PelvaBrowserView*>(browser->window());
  }
};

#endif  // BROWSER_UI_VIEWS_FRAME_TEST_SYSTEM_WINDOW_TEST_BASE_H_
