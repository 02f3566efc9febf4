/*
 * Checks which of two fake GPUs a display ends up with. The fixture installs an integrated and a
 * discrete device and ties the discrete one to the main display, and each test then fakes a system
 * version, initialises a display and compares its device. The tests also look at the recorded
 * system calls and log lines, so they show which path was taken and not just its result.
 */
#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/display_mtl.h"

#include <gtest/gtest.h>

#include "base/test/scoped_environment_variable_override.h"
#include "mac/core_graphics/cg_display.h"
#include "mac/foundation/ns_log.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"

namespace rx {
namespace {

using Lines = std::vector<std::string>;

// Two GPUs: an integrated one (the system default) and a discrete one that
// drives the main display.
class DisplayMtlTest : public testing::Test {
 protected:
  void SetUp() override {
    integrated_ = MTLDevice::Create({.name = "Integrated GPU",
                                     .registry_id = 0x10,
                                     .low_power = true,
                                     .vendor_id = 0x8086});
    discrete_ = MTLDevice::Create({.name = "Discrete GPU",
                                   .registry_id = 0x1a2b,
                                   .vendor_id = 0x1002});
    mac::SetMetalDevicesForTesting({integrated_, discrete_});
    mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), discrete_);
  }
  void TearDown() override {
    // The fake devices are set through global functions, not on the display under test, so both
    // settings are undone here to keep them from reaching other tests.
    mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), nullptr);
    mac::SetMetalDevicesForTesting({});
  }

  MTLDevicePtr integrated_;
  MTLDevicePtr discrete_;
};

TEST_F(DisplayMtlTest, OlderSystemsTakeTheMainDisplaysDevice) {
  // The second and third entries describe the integrated GPU, by its registry ID 0x10 and by low
  // power. The discrete one is still expected, which shows that the attributes have no say on this
  // path.
  const DisplayAttributes asks_for_other[] = {
      {},
      {.device_registry_ids = {0x10}},
      {.power_preference = PowerPreference::kLowPower},
  };
  for (const DisplayAttributes& attributes : asks_for_other) {
    mac::test::ScopedOSVersion os("10.14.6");
    // An empty value must act like an unset variable; a non-empty one would hand the choice to the
    // platform.
    base::ScopedEnvironmentVariableOverride var(kMetalActiveGpuVariable, "");
    DisplayMtl display;
    ASSERT_TRUE(display.initialize(attributes));
    EXPECT_EQ(display.getMetalDevice(), discrete_);
    EXPECT_EQ(display.getVendorId(), 0x1002u);
    // The registry ID is logged in hexadecimal without a prefix, so 0x1a2b appears as 1a2b.
    EXPECT_EQ(mac::NSLogLines(),
              Lines{"Tessal: Metal device of the main display: Discrete GPU "
                    "(registryID 1a2b)"});
    // No listing of all devices shows that the platform's own choice was never run.
    EXPECT_EQ(mac::CountRecordedCalls("MTLCopyAllDevices"), 0u);
    // A second initialisation chooses and logs afresh.
    ASSERT_TRUE(display.initialize(attributes));
    // Log lines add up within one pass, while the next pass again expects a single line after its
    // first initialisation, so the log has to start empty for each entry.
    EXPECT_EQ(mac::NSLogLines().size(), 2u);
  }
}

TEST_F(DisplayMtlTest, ThePlatformChoosesOtherwise) {
  // Each row breaks one condition for taking the main display's device: the system is new enough,
  // the variable is non-empty, or the display has no device. The value "0" counts as set, just
  // like "yes".
  struct {
    const char* version;
    std::optional<std::string> variable;
    bool main_display_has_device;
  } cases[] = {
      {"10.15.0", std::nullopt, true}, {"13.0", std::nullopt, true},
      {"10.14.6", "0", true},          {"10.14.6", "yes", true},
      {"10.14.6", std::nullopt, false},
  };
  for (const auto& c : cases) {
    mac::test::ScopedOSVersion os(c.version);
    base::ScopedEnvironmentVariableOverride var(kMetalActiveGpuVariable,
                                                c.variable);
    if (!c.main_display_has_device) {
      mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), nullptr);
    }
    DisplayMtl display;
    // Asking for registry ID 0x10 names the integrated GPU, so a result of discrete_ would mean
    // the main display had been consulted after all.
    ASSERT_TRUE(display.initialize({.device_registry_ids = {0x10}}));
    EXPECT_EQ(display.getMetalDevice(), integrated_) << c.version;
    EXPECT_TRUE(mac::NSLogLines().empty()) << c.version;
    EXPECT_EQ(mac::CountRecordedCalls("MTLCopyAllDevices"), 1u) << c.version;
    // Puts the device back for the next row, since a row without one has removed it.
    mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), discrete_);
  }
}

TEST_F(DisplayMtlTest, NewerSystemsNeverAskTheMainDisplay) {
  mac::test::ScopedOSVersion os("10.15.0");
  DisplayMtl display;
  ASSERT_TRUE(display.initialize({}));
  EXPECT_EQ(mac::CountRecordedCalls("CGMainDisplayID"), 0u);
  EXPECT_EQ(mac::CountRecordedCalls("CGDirectDisplayCopyCurrentMetalDevice"),
            0u);
  EXPECT_EQ(display.getMetalDevice(), integrated_);  // system default
}

}  // namespace
}  // namespace rx
