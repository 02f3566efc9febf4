// IOKit's input-monitoring access test (macOS 10.15): the answer a test
// sets for the post-event request (0 granted, 1 denied, 2 unknown).
//
//   IOHIDAccessType access = IOHIDCheckAccess(kIOHIDRequestTypePostEvent);
//
// Threading: any thread.

#ifndef STANDIN_MAC_IOKIT_HID_ACCESS_H_
#define STANDIN_MAC_IOKIT_HID_ACCESS_H_

using IOHIDAccessType = int;
inline constexpr IOHIDAccessType kIOHIDAccessTypeGranted = 0;
inline constexpr IOHIDAccessType kIOHIDAccessTypeDenied = 1;
inline constexpr int kIOHIDRequestTypePostEvent = 0;

IOHIDAccessType IOHIDCheckAccess(int request_type);

namespace mac {
void SetHIDAccessForTesting(IOHIDAccessType access);
}  // namespace mac

#endif  // STANDIN_MAC_IOKIT_HID_ACCESS_H_
