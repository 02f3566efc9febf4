// The gamepad data fetchers the platform registers on macOS, in order: the
// GameController fetcher first, only from 11.3 (older systems reach pads
// through the others), then the HID, the Xbox and the NintendoSwitch-style
// fetchers on every system, and the simulated fetcher last while its
// feature is on.
//
//   std::vector<device::GamepadSource> s = device::PlatformDataFetcherSources();
//
// Threading: the gamepad polling thread.

#ifndef PLATFORM_MAC_DEVICE_GAMEPAD_GAMEPAD_PLATFORM_DATA_FETCHER_H_
#define PLATFORM_MAC_DEVICE_GAMEPAD_GAMEPAD_PLATFORM_DATA_FETCHER_H_

#include <vector>

#include "base/feature_list.h"

namespace device {

BASE_DECLARE_FEATURE(kEnableSimulatedGamepadDataFetcher);

enum class GamepadSource {
  kMacGc,
  kMacHid,
  kMacXbox,
  kNintendo,
  kSimulated,
};

std::vector<GamepadSource> PlatformDataFetcherSources();

}  // namespace device

#endif  // PLATFORM_MAC_DEVICE_GAMEPAD_GAMEPAD_PLATFORM_DATA_FETCHER_H_
