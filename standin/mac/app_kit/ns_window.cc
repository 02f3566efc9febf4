/*
 * Records each window change under its selector, then stores it in the public field. The two style
 * setters also pass the macOS 11.0 check first; styles are logged as numbers, so the line style
 * gives "setTitlebarSeparatorStyle:(1)".
 */
#include "mac/app_kit/ns_window.h"

#include <string>

#include "mac/os_version.h"

void NSWindow::setTitlebarSeparatorStyle(NSTitlebarSeparatorStyle style) {
  mac::TouchNewerSymbol({"setTitlebarSeparatorStyle:", 11, 0});
  mac::RecordCall("setTitlebarSeparatorStyle:(" + std::to_string(style) + ")");
  titlebar_separator_style = style;
}

void NSWindow::setToolbarStyle(NSWindowToolbarStyle style) {
  mac::TouchNewerSymbol({"setToolbarStyle:", 11, 0});
  mac::RecordCall("setToolbarStyle:(" + std::to_string(style) + ")");
  toolbar_style = style;
}

void NSWindow::setToolbar(std::shared_ptr<NSToolbar> new_toolbar) {
  // Logged before the move below, which would leave new_toolbar null and always log "nil".
  mac::RecordCall(std::string("setToolbar:(") + (new_toolbar ? "toolbar" : "nil") +
                  ")");
  toolbar = std::move(new_toolbar);
}
