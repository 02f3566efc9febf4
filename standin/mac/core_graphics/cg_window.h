// What CoreGraphics tells about displays and windows beyond the Metal
// device (mac/core_graphics/cg_display.h): a display's vendor and model
// numbers, the on-screen window list with its optional entries, window
// levels by key, display streams (created or refused as tests say) and the
// screen-capture access calls of macOS 10.15. Every call is recorded.
//
//   mac::SetWindowListForTesting({{.owner_pid = 42, .name = "Doc",
//                                  .layer = CGWindowLevelForKey(4)}});
//
// Threading: set in a test's set-up; read on the UI thread.

#ifndef STANDIN_MAC_CORE_GRAPHICS_CG_WINDOW_H_
#define STANDIN_MAC_CORE_GRAPHICS_CG_WINDOW_H_

#include <stdint.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mac/core_graphics/cg_display.h"

uint32_t CGDisplayVendorNumber(CGDirectDisplayID display);
uint32_t CGDisplayModelNumber(CGDirectDisplayID display);

// One entry of CGWindowListCopyWindowInfo; a missing key is nullopt.
struct CGWindowInfo {
  std::optional<int> owner_pid;     // kCGWindowOwnerPID
  std::optional<std::string> name;  // kCGWindowName
  std::optional<int> layer;         // kCGWindowLayer
};
inline constexpr uint32_t kCGWindowListOptionAll = 0;
inline constexpr uint32_t kCGNullWindowID = 0;
std::vector<CGWindowInfo> CGWindowListCopyWindowInfo(uint32_t option,
                                                     uint32_t relative_to);

// The level of window level key `key` (4 normal windows, 7 the Dock).
int CGWindowLevelForKey(int key);

struct CGDisplayStream {};
using CGDisplayStreamRef = std::shared_ptr<CGDisplayStream>;
// Null when the system refuses the stream (capture not allowed).
CGDisplayStreamRef CGDisplayStreamCreate(CGDirectDisplayID display,
                                         size_t width,
                                         size_t height,
                                         int32_t pixel_format,
                                         const void* properties,
                                         std::function<void()> handler);

// macOS 10.15.
bool CGPreflightScreenCaptureAccess();
bool CGRequestScreenCaptureAccess();

namespace mac {
void SetDisplayVendorAndModelForTesting(CGDirectDisplayID display,
                                        uint32_t vendor,
                                        uint32_t model);
void SetWindowListForTesting(std::vector<CGWindowInfo> windows);
void SetScreenCaptureAllowedForTesting(bool allowed);
}  // namespace mac

#endif  // STANDIN_MAC_CORE_GRAPHICS_CG_WINDOW_H_
