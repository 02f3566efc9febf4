// The display record of a screen: its HDR headroom (the potential one from
// macOS 10.15, 1.0 below, so older systems report no HDR screen), its
// refresh rate (the screen's own from 12.0, 60 below) and its label (the
// screen's name from 10.15; below, the product name in the display's IOKit
// information whose locale best matches ICU's default locale).
//
//   display::Display d = display::BuildDisplayForScreen(screen);
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_DISPLAY_MAC_SCREEN_MAC_H_
#define PLATFORM_MAC_UI_DISPLAY_MAC_SCREEN_MAC_H_

#include <string>

#include "mac/app_kit/ns_screen.h"

namespace display {

struct Display {
  float hdr_max_luminance_relative = 1.0f;  // the potential headroom
  float current_edr = 1.0f;
  bool is_hdr = false;
  float refresh_rate = 60.0f;
  std::string label;  // empty when the system has no name
};

Display BuildDisplayForScreen(const NSScreen& screen);

namespace internal {
// The IOKit lookup of older systems; empty when anything is missing.
std::string GetDisplayLabelFromIOKit(CGDirectDisplayID display_id);
}  // namespace internal

}  // namespace display

#endif  // PLATFORM_MAC_UI_DISPLAY_MAC_SCREEN_MAC_H_
