/*
 * Checks, one simulated HID device at a time, whether the fetcher keeps a pad or leaves it to the
 * GameController fetcher, over system versions and feature states.
 */
#include "platform/mac/device/gamepad/gamepad_platform_data_fetcher_mac.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "mac/test/scoped_os_version.h"

namespace device {
namespace {

TEST(GamepadPlatformDataFetcherMacTest, PadsAreHandedOverFrom11_3) {
  struct {
    const char* version;
    uint16_t vendor, product;
    bool feature;
    bool handed_over;
  } cases[] = {
      {"11.2", 0x054C, 0x0CE6, true, false},
      {"11.3", 0x054C, 0x0CE6, true, true},
      {"11.3", 0x054C, 0x0CE6, false, false},
      {"11.3", 0x2E95, 0x7725, true, true},
      {"11.3", 0x054C, 0x0268, true, false},  // not one it hands over
      {"10.14.6", 0x045E, 0x0B13, true, false},
      {"12.0", 0x045E, 0x0B13, true, true},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    base::test::ScopedFeatureList features;
    // The second list holds the features to disable. An empty one leaves both at their default,
    // which is enabled.
    features.InitWithFeatures(
        {}, c.feature ? std::vector<base::test::FeatureRef>{}
                      : std::vector<base::test::FeatureRef>{
                            kPlayStationUseGameControllerDataFetcherMac,
                            kXboxUseGameControllerDataFetcherMac});
    mac::SetHIDDevicesForTesting({{c.vendor, c.product}});
    GamepadPlatformDataFetcherMac fetcher;
    fetcher.EnumerateDevices();
    // With one device seeded, an empty list means the pad was handed over.
    EXPECT_EQ(fetcher.handled().empty(), c.handed_over)
        << c.version << " " << std::hex << c.vendor << ":" << c.product;
  }
  // The device list outlives the test, so it is emptied here.
  mac::SetHIDDevicesForTesting({});
}

}  // namespace
}  // namespace device
