/*
 * Sorts controllers into those the GameController path serves and those it leaves alone, and
 * creates haptic engines. The profile check comes first, then the system version, then the product
 * category; the Xbox and PlayStation features decide the last two categories.
 */
#include "platform/mac/device/gamepad/game_controller_data_fetcher_mac.h"

#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher_mac.h"

namespace device {

GameControllerClass ClassifyGameController(const GCController& controller) {
  if (!controller.extended_gamepad) {
    return GameControllerClass::kNotAGamepad;
  }
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return GameControllerClass::kHandled;
  }
  const std::string& category = controller.productCategory();
  if (category == "Switch Pro Controller" ||
      category == "Nintendo Switch JoyCon (L/R)") {
    return GameControllerClass::kSwitch;
  }
  if (category == "HID") {
    return GameControllerClass::kHid;
  }
  // With the feature on, an Xbox One pad falls through to kHandled; with it off, it is named as
  // kXboxOne.
  if (category == "Xbox One" &&
      !base::FeatureList::IsEnabled(kXboxUseGameControllerDataFetcherMac)) {
    return GameControllerClass::kXboxOne;
  }
  if ((category == "DualShock 4" || category == "DualSense") &&
      !base::FeatureList::IsEnabled(
          kPlayStationUseGameControllerDataFetcherMac)) {
    return GameControllerClass::kPlayStation;
  }
  return GameControllerClass::kHandled;
}

std::vector<std::string> CreateHapticEngines(const GCController& controller) {
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    return {};
  }
  GCDeviceHaptics haptics = controller.haptics();
  std::vector<std::string> engines;
  // A controller with no supported localities yields an empty list, as on systems before 11.0.
  for (const std::string& locality : haptics.supported_localities) {
    engines.push_back(haptics.createEngineWithLocality(locality));
  }
  return engines;
}

}  // namespace device
