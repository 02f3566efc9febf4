/*
 * Turns the central manager's numeric authorization into the browser's three-way permission,
 * without asking it on systems before 10.15.
 */
#include "platform/mac/device/bluetooth/bluetooth_adapter_mac.h"

#include "mac/core_bluetooth/cb_central_manager.h"
#include "platform/mac/base/mac/mac_util.h"

namespace device {

PermissionStatus GetOsPermissionStatus() {
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return PermissionStatus::kAllowed;
  }
  switch (CBCentralManager::authorization()) {
    case 0:
      return PermissionStatus::kUndetermined;
    case 1:
    case 2:
      return PermissionStatus::kDenied;
    // A value outside 0 to 2 counts as allowed.
    default:
      return PermissionStatus::kAllowed;
  }
}

}  // namespace device
