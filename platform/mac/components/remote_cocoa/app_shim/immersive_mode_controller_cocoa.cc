/*
 * Restyles a window in the constructors and undoes it in the destructors, so the object's lifetime
 * does the switching. Teardown writes the automatic styles, not the values the window had before.
 */
#include "platform/mac/components/remote_cocoa/app_shim/immersive_mode_controller_cocoa.h"

#include <memory>

#include "platform/mac/base/mac/mac_util.h"

namespace remote_cocoa {
namespace {

// True on 11.0 and every later system, not on 11 alone.
bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

}  // namespace

ImmersiveModeControllerCocoa::ImmersiveModeControllerCocoa(
    NSWindow* browser_window)
    : browser_window_(browser_window) {
  if (IsBigSur()) {
    browser_window_->setTitlebarSeparatorStyle(NSTitlebarSeparatorStyleLine);
  }
}

ImmersiveModeControllerCocoa::~ImmersiveModeControllerCocoa() {
  if (IsBigSur()) {
    browser_window_->setTitlebarSeparatorStyle(
        NSTitlebarSeparatorStyleAutomatic);
  }
}

ImmersiveModeTabbedControllerCocoa::ImmersiveModeTabbedControllerCocoa(
    NSWindow* browser_window)
    : ImmersiveModeControllerCocoa(browser_window) {
  browser_window->setToolbar(std::make_shared<NSToolbar>());
  if (IsBigSur()) {
    browser_window->setToolbarStyle(NSWindowToolbarStyleUnifiedCompact);
  }
}

ImmersiveModeTabbedControllerCocoa::~ImmersiveModeTabbedControllerCocoa() {
  // Runs before the base destructor, so the toolbar goes first and the separator style last.
  browser_window()->setToolbar(nullptr);
  if (IsBigSur()) {
    browser_window()->setToolbarStyle(NSWindowToolbarStyleAutomatic);
  }
}

}  // namespace remote_cocoa
