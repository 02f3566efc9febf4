// Screen-capture permission: from macOS 11.0 the system's own test and
// prompt. On 10.15.x, where those are not reliable, capture counts as
// allowed when the window list shows another process's named normal or
// Dock window (the system hides those names without the permission), and
// the prompt is a one-pixel display stream that the system refuses or
// allows. Below 10.15 there is no permission: allowed, and no prompt.
//
//   if (!ui::IsScreenCaptureAllowed()) ui::TryPromptUserForScreenCapture();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_BASE_COCOA_PERMISSIONS_UTILS_H_
#define PLATFORM_MAC_UI_BASE_COCOA_PERMISSIONS_UTILS_H_

#include <functional>

namespace ui {

bool IsScreenCaptureAllowed();
bool TryPromptUserForScreenCapture();
// Runs `post_warm_up` when the platform would post its warm-up task; never
// below 10.15.
void WarmScreenCapture(const std::function<void()>& post_warm_up);

}  // namespace ui

#endif  // PLATFORM_MAC_UI_BASE_COCOA_PERMISSIONS_UTILS_H_
