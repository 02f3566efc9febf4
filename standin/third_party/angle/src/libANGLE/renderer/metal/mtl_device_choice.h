// The GL translation layer's own choice of a Metal device for a display,
// from the display's requested attributes:
//   1. a device whose registry identifier equals a requested identity;
//   2. for a high-power request the first discrete (not low-power) device
//      that is not headless, for a low-power request the first integrated
//      one that is not headless;
//   3. the first device whose lower-case name contains the preferred-device
//      text (logged as "Using Metal Device: <name>");
//   4. the system default device.
//
//   MTLDevicePtr device = rx::mtl::ChoosePlatformMetalDevice(attributes);
//
// Threading: the thread that initialises the display.

#ifndef THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_MTL_DEVICE_CHOICE_H_
#define THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_MTL_DEVICE_CHOICE_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "mac/metal/mtl_device.h"

namespace rx {

enum class PowerPreference { kDefault, kHighPower, kLowPower };

// What a display asks of its device.
struct DisplayAttributes {
  std::vector<uint64_t> device_registry_ids;
  PowerPreference power_preference = PowerPreference::kDefault;
  // Lower-case text; empty asks for nothing.
  std::string preferred_device_text;
};

namespace mtl {
MTLDevicePtr ChoosePlatformMetalDevice(const DisplayAttributes& attributes);
}  // namespace mtl
}  // namespace rx

#endif  // THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_MTL_DEVICE_CHOICE_H_
