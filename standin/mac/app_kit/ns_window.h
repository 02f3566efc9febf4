// The parts of an AppKit window that immersive full screen changes: the
// title-bar separator style and the toolbar style (both macOS 11.0) and the
// toolbar. Each setter is recorded (mac/os_version.h).
//
//   window.setTitlebarSeparatorStyle(NSTitlebarSeparatorStyleLine);
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_WINDOW_H_
#define STANDIN_MAC_APP_KIT_NS_WINDOW_H_

#include <memory>

enum NSTitlebarSeparatorStyle : int {
  NSTitlebarSeparatorStyleAutomatic = 0,
  NSTitlebarSeparatorStyleLine = 1,
};

enum NSWindowToolbarStyle : int {
  NSWindowToolbarStyleAutomatic = 0,
  NSWindowToolbarStyleUnifiedCompact = 4,
};

struct NSToolbar {};

class NSWindow {
 public:
  // macOS 11.0.
  void setTitlebarSeparatorStyle(NSTitlebarSeparatorStyle style);
  void setToolbarStyle(NSWindowToolbarStyle style);

  void setToolbar(std::shared_ptr<NSToolbar> toolbar);

  NSTitlebarSeparatorStyle titlebar_separator_style =
      NSTitlebarSeparatorStyleAutomatic;
  NSWindowToolbarStyle toolbar_style = NSWindowToolbarStyleAutomatic;
  std::shared_ptr<NSToolbar> toolbar;
};

#endif  // STANDIN_MAC_APP_KIT_NS_WINDOW_H_
