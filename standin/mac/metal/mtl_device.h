// Metal devices as plain models: what the system reads of a GPU (name,
// registry identifier, low power, headless, vendor) and the two family
// questions, each recorded (mac/os_version.h RecordedCalls) with its
// argument. `supportsFamily:` appeared in macOS 10.15 and is checked as a
// newer symbol; `supportsFeatureSet:` exists on every system.
//
//   mac::SetMetalDevicesForTesting({MTLDevice::Create({.name = "GPU A"})});
//   std::vector<MTLDevicePtr> all = MTLCopyAllDevices();
//
// A retained device is a shared pointer; the last owner frees it.
// Threading: set the devices in a test's set-up; read them from any thread.

#ifndef STANDIN_MAC_METAL_MTL_DEVICE_H_
#define STANDIN_MAC_METAL_MTL_DEVICE_H_

#include <stdint.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// The family numbers the system asks about.
enum MTLGPUFamily : int64_t {
  MTLGPUFamilyMac2 = 2002,
};
enum MTLFeatureSet : uint64_t {
  MTLFeatureSet_macOS_GPUFamily2_v1 = 10005,
};

class MTLDevice {
 public:
  struct Properties {
    std::string name;
    uint64_t registry_id = 0;
    bool low_power = false;
    bool headless = false;
    uint32_t vendor_id = 0;
    std::set<int64_t> families;
    std::set<uint64_t> feature_sets;
  };

  static std::shared_ptr<MTLDevice> Create(Properties properties);
  explicit MTLDevice(Properties properties);
  MTLDevice(const MTLDevice&) = delete;
  MTLDevice& operator=(const MTLDevice&) = delete;

  const std::string& name() const { return properties_.name; }
  uint64_t registryID() const { return properties_.registry_id; }
  bool isLowPower() const { return properties_.low_power; }
  bool isHeadless() const { return properties_.headless; }
  // The PCI vendor of the device (the platform reads it through IOKit).
  uint32_t vendorID() const { return properties_.vendor_id; }

  // REQUIRES: macOS 10.15 or later (a newer symbol).
  bool supportsFamily(MTLGPUFamily family) const;
  bool supportsFeatureSet(MTLFeatureSet feature_set) const;

 private:
  const Properties properties_;
};

using MTLDevicePtr = std::shared_ptr<MTLDevice>;

// Every Metal device of the machine, in the system's order.
std::vector<MTLDevicePtr> MTLCopyAllDevices();
// The system default device: the first of the list, or null without one.
MTLDevicePtr MTLCreateSystemDefaultDevice();

namespace mac {
void SetMetalDevicesForTesting(std::vector<MTLDevicePtr> devices);
}  // namespace mac

#endif  // STANDIN_MAC_METAL_MTL_DEVICE_H_
