// The HID gamepad fetcher, as far as the system changes it: below macOS
// 11.3 it keeps every pad, since the GameController-framework fetcher is
// not registered there; from 11.3 the platform hands over the Xbox and
// PlayStation pads its features name.
//
//   device::GamepadPlatformDataFetcherMac fetcher;
//   fetcher.EnumerateDevices();  // adds each HID device
//
// Threading: the gamepad polling thread.

#ifndef PLATFORM_MAC_DEVICE_GAMEPAD_GAMEPAD_PLATFORM_DATA_FETCHER_MAC_H_
#define PLATFORM_MAC_DEVICE_GAMEPAD_GAMEPAD_PLATFORM_DATA_FETCHER_MAC_H_

#include <stdint.h>

#include <vector>

#include "base/feature_list.h"
#include "mac/iokit/hid_device_source.h"

namespace device {

BASE_DECLARE_FEATURE(kXboxUseGameControllerDataFetcherMac);
BASE_DECLARE_FEATURE(kPlayStationUseGameControllerDataFetcherMac);

// vendor << 16 | product.
inline uint32_t GamepadId(uint16_t vendor, uint16_t product) {
  return static_cast<uint32_t>(vendor) << 16 | product;
}

class GamepadPlatformDataFetcherMac {
 public:
  // Whether a newly added pad is left to the GameController fetcher.
  static bool IsHandledByGameControllerFetcher(uint16_t vendor,
                                               uint16_t product);

  void EnumerateDevices();
  void DeviceAdd(const HIDDevice& device);

  // The identifiers of the pads this fetcher handles.
  const std::vector<uint32_t>& handled() const { return handled_; }

 private:
  std::vector<uint32_t> handled_;
};

}  // namespace device

#endif  // PLATFORM_MAC_DEVICE_GAMEPAD_GAMEPAD_PLATFORM_DATA_FETCHER_MAC_H_
