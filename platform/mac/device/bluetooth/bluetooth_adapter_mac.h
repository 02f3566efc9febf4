// The browser's Bluetooth permission from the system's: from macOS 10.15
// the central manager's authorization (not determined stays so; restricted
// and denied are denied; allowed always is allowed); below, allowed.
//
//   device::PermissionStatus s = device::GetOsPermissionStatus();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_DEVICE_BLUETOOTH_BLUETOOTH_ADAPTER_MAC_H_
#define PLATFORM_MAC_DEVICE_BLUETOOTH_BLUETOOTH_ADAPTER_MAC_H_

namespace device {

enum class PermissionStatus { kUndetermined = 0, kDenied = 1, kAllowed = 2 };

PermissionStatus GetOsPermissionStatus();

}  // namespace device

#endif  // PLATFORM_MAC_DEVICE_BLUETOOTH_BLUETOOTH_ADAPTER_MAC_H_
