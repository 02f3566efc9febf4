// Immersive full screen of a browser window, as far as the system changes
// it: from macOS 11.0 the title bar shows a separator line while the
// controller lives (automatic again after), and the tabbed controller gives
// the window a toolbar in the unified compact style (automatic again when
// torn down). Below 11.0 the styles are left to the system; the tabbed
// controller still sets and removes its toolbar.
//
//   remote_cocoa::ImmersiveModeControllerCocoa controller(&window);
//
// The window must outlive the controllers. Threading: the UI thread.

#ifndef PLATFORM_MAC_COMPONENTS_REMOTE_COCOA_APP_SHIM_IMMERSIVE_MODE_CONTROLLER_COCOA_H_
#define PLATFORM_MAC_COMPONENTS_REMOTE_COCOA_APP_SHIM_IMMERSIVE_MODE_CONTROLLER_COCOA_H_

#include "mac/app_kit/ns_window.h"

namespace remote_cocoa {

class ImmersiveModeControllerCocoa {
 public:
  explicit ImmersiveModeControllerCocoa(NSWindow* browser_window);
  ImmersiveModeControllerCocoa(const ImmersiveModeControllerCocoa&) = delete;
  ImmersiveModeControllerCocoa& operator=(const ImmersiveModeControllerCocoa&) =
      delete;
  virtual ~ImmersiveModeControllerCocoa();

 protected:
  NSWindow* browser_window() const { return browser_window_; }

 private:
  NSWindow* const browser_window_;
};

class ImmersiveModeTabbedControllerCocoa : public ImmersiveModeControllerCocoa {
 public:
  explicit ImmersiveModeTabbedControllerCocoa(NSWindow* browser_window);
  ~ImmersiveModeTabbedControllerCocoa() override;
};

}  // namespace remote_cocoa

#endif  // PLATFORM_MAC_COMPONENTS_REMOTE_COCOA_APP_SHIM_IMMERSIVE_MODE_CONTROLLER_COCOA_H_
