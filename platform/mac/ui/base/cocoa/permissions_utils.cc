/*
 * Answers and requests screen-capture permission in three version bands: 11.0 and later, 10.15.x,
 * and older. The test and the prompt check for the newest band first, so the code after their two
 * version checks runs just on 10.15.x. Nothing is remembered between calls.
 */
#include "platform/mac/ui/base/cocoa/permissions_utils.h"

#include <unistd.h>

#include "mac/core_graphics/cg_window.h"
#include "platform/mac/base/mac/mac_util.h"

namespace ui {
namespace {

constexpr int kNormalWindowLevelKey = 4;
constexpr int kDockWindowLevelKey = 7;
constexpr int32_t kPixelFormatBGRA = 0x42475241;  // 'BGRA'

bool IsBigSur() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0);
}

bool IsCatalina() {
  return IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0);
}

}  // namespace

bool IsScreenCaptureAllowed() {
  if (IsBigSur()) {
    return CGPreflightScreenCaptureAccess();
  }
  if (!IsCatalina()) {
    return true;
  }
  const int own_pid = getpid();
  const int normal = CGWindowLevelForKey(kNormalWindowLevelKey);
  const int dock = CGWindowLevelForKey(kDockWindowLevelKey);
  // Own windows are skipped because their names are visible without the permission. One match
  // settles it; a desktop where no other process has a named window on these two layers reads as
  // not allowed.
  for (const CGWindowInfo& window :
       CGWindowListCopyWindowInfo(kCGWindowListOptionAll, kCGNullWindowID)) {
    if (window.owner_pid && *window.owner_pid != own_pid && window.name &&
        window.layer && (*window.layer == normal || *window.layer == dock)) {
      return true;
    }
  }
  return false;
}

bool TryPromptUserForScreenCapture() {
  if (IsBigSur()) {
    return CGRequestScreenCaptureAccess();
  }
  if (!IsCatalina()) {
    return true;
  }
  // Asking for a stream makes the system prompt; the stream is not used.
  CGDisplayStreamRef stream = CGDisplayStreamCreate(
      CGMainDisplayID(), 1, 1, kPixelFormatBGRA, nullptr, [] {});
  return stream != nullptr;
}

void WarmScreenCapture(const std::function<void()>& post_warm_up) {
  // The version is packed into one number here, 10.15.0 being 101500.
  if (base::mac::MacOSVersion() < 101500) {
    return;
  }
  post_warm_up();
}

}  // namespace ui
