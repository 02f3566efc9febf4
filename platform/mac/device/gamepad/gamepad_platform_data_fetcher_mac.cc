/*
 * Decides which HID pads this fetcher keeps. Enumeration passes the listed devices one at a time
 * to DeviceAdd, which asks IsHandledByGameControllerFetcher and either logs and drops the pad or
 * appends its packed identifier to handled_. The answer depends on the system version, two pad
 * tables and the feature that goes with each table.
 */
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher_mac.h"

#include "base/logging.h"
#include "platform/mac/base/mac/mac_util.h"

namespace device {

BASE_FEATURE(kXboxUseGameControllerDataFetcherMac,
             "XboxUseGameControllerDataFetcherMac",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kPlayStationUseGameControllerDataFetcherMac,
             "PlayStationUseGameControllerDataFetcherMac",
             base::FEATURE_ENABLED_BY_DEFAULT);

namespace {

// The platform's pads of the kinds it hands over.
constexpr uint32_t kXboxPads[] = {
    0x045E02E0, 0x045E02FD, 0x045E0B13, 0x045E0B20,
};
// Entries use the GamepadId packing: 0x054C0CE6 is vendor 0x054C, product 0x0CE6.
constexpr uint32_t kPlayStationPads[] = {
    0x054C05C4, 0x054C09CC, 0x054C0CE6, 0x054C0DF2, 0x2E957725,
};

template <size_t N>
bool Contains(const uint32_t (&ids)[N], uint32_t id) {
  for (uint32_t candidate : ids) {
    if (candidate == id) {
      return true;
    }
  }
  return false;
}

}  // namespace

// static
bool GamepadPlatformDataFetcherMac::IsHandledByGameControllerFetcher(
    uint16_t vendor,
    uint16_t product) {
  // The GameController fetcher is registered from 11.3 only: below, a pad
  // handed over would be read by no one.
  if (base::mac::MacOSVersion() < 110300) {
    return false;
  }
  uint32_t id = GamepadId(vendor, product);
  if (Contains(kXboxPads, id)) {
    // With the feature off, a listed pad stays with this fetcher.
    return base::FeatureList::IsEnabled(kXboxUseGameControllerDataFetcherMac);
  }
  if (Contains(kPlayStationPads, id)) {
    return base::FeatureList::IsEnabled(
        kPlayStationUseGameControllerDataFetcherMac);
  }
  return false;
}

void GamepadPlatformDataFetcherMac::EnumerateDevices() {
  for (const HIDDevice& device : IOHIDManagerCopyDevices()) {
    DeviceAdd(device);
  }
}

void GamepadPlatformDataFetcherMac::DeviceAdd(const HIDDevice& device) {
  if (IsHandledByGameControllerFetcher(device.vendor_id, device.product_id)) {
    VLOG(1) << "Gamepad " << std::hex << device.vendor_id << ":"
            << device.product_id << " is handled by the GameController data "
            << "fetcher";
    // Leaving before the push keeps the pad out of handled(), so two fetchers do not both claim
    // it.
    return;
  }
  handled_.push_back(GamepadId(device.vendor_id, device.product_id));
}

}  // namespace device
