/*
 * Builds the ordered list of gamepad sources from the system version and the simulated-gamepad
 * feature.
 */
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher.h"

#include "platform/mac/base/mac/mac_util.h"

namespace device {

BASE_FEATURE(kEnableSimulatedGamepadDataFetcher,
             "EnableSimulatedGamepadDataFetcher",
             base::FEATURE_DISABLED_BY_DEFAULT);

std::vector<GamepadSource> PlatformDataFetcherSources() {
  std::vector<GamepadSource> sources;
  // The version is one number, major times 10000 plus minor times 100, so 11.3 is 110300 and 10.15
  // falls below it at 101500.
  if (base::mac::MacOSVersion() >= 110300) {
    sources.push_back(GamepadSource::kMacGc);
  }
  sources.insert(sources.end(), {GamepadSource::kMacHid,
                                 GamepadSource::kMacXbox,
                                 GamepadSource::kNintendo});
  if (base::FeatureList::IsEnabled(kEnableSimulatedGamepadDataFetcher)) {
    sources.push_back(GamepadSource::kSimulated);
  }
  return sources;
}

}  // namespace device
