// Whether the media-keys listener may tap events: the system's answer for
// posting events from macOS 10.15; below there is no such permission and
// the answer is granted (0).
//
//   if (ui::CheckEventTapPermission() == 0) StartEventTap();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_BASE_ACCELERATORS_MEDIA_KEYS_LISTENER_MAC_H_
#define PLATFORM_MAC_UI_BASE_ACCELERATORS_MEDIA_KEYS_LISTENER_MAC_H_

namespace ui {

int CheckEventTapPermission();

}  // namespace ui

#endif  // PLATFORM_MAC_UI_BASE_ACCELERATORS_MEDIA_KEYS_LISTENER_MAC_H_
