// The HID devices of the machine, as the gamepad fetchers see them: each
// with its vendor and product number. Tests add devices; the fetchers read
// them (the call is recorded, mac/os_version.h).
//
//   mac::SetHIDDevicesForTesting({{0x054C, 0x0CE6}});
//
// Threading: set in a test's set-up; read from any thread.

#ifndef STANDIN_MAC_IOKIT_HID_DEVICE_SOURCE_H_
#define STANDIN_MAC_IOKIT_HID_DEVICE_SOURCE_H_

#include <stdint.h>

#include <vector>

struct HIDDevice {
  uint16_t vendor_id;
  uint16_t product_id;
};

std::vector<HIDDevice> IOHIDManagerCopyDevices();

namespace mac {
void SetHIDDevicesForTesting(std::vector<HIDDevice> devices);
}  // namespace mac

#endif  // STANDIN_MAC_IOKIT_HID_DEVICE_SOURCE_H_
