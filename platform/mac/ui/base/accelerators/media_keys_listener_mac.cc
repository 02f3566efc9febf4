/*
 * Below 10.15 the answer is granted without a call to IOKit; otherwise the value of
 * IOHIDCheckAccess is passed back unchanged.
 */
#include "platform/mac/ui/base/accelerators/media_keys_listener_mac.h"

#include "mac/iokit/hid_access.h"
#include "platform/mac/base/mac/mac_util.h"

namespace ui {

int CheckEventTapPermission() {
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return kIOHIDAccessTypeGranted;
  }
  return IOHIDCheckAccess(kIOHIDRequestTypePostEvent);
}

}  // namespace ui
