/*
 * Picks a Metal device by trying the requested attributes from most to least specific and
 * returning at the first match. A criterion that matches nothing falls through to the next.
 */
#include "third_party/angle/src/libANGLE/renderer/metal/mtl_device_choice.h"

#include "base/strings/string_util.h"
#include "mac/foundation/ns_log.h"

namespace rx::mtl {

MTLDevicePtr ChoosePlatformMetalDevice(const DisplayAttributes& attributes) {
  std::vector<MTLDevicePtr> devices = MTLCopyAllDevices();
  // The requested identifiers form the outer loop, so their order decides, not the order of the
  // devices.
  for (uint64_t wanted : attributes.device_registry_ids) {
    for (const MTLDevicePtr& device : devices) {
      if (device->registryID() == wanted) {
        return device;
      }
    }
  }
  if (attributes.power_preference != PowerPreference::kDefault) {
    bool want_low_power =
        attributes.power_preference == PowerPreference::kLowPower;
    for (const MTLDevicePtr& device : devices) {
      if (device->isLowPower() == want_low_power && !device->isHeadless()) {
        return device;
      }
    }
  }
  // An empty text would be found in every name and select the first device.
  if (!attributes.preferred_device_text.empty()) {
    for (const MTLDevicePtr& device : devices) {
      if (base::ToLowerASCII(device->name())
              .find(attributes.preferred_device_text) != std::string::npos) {
        NSLog("Using Metal Device: %@", device->name().c_str());
        return device;
      }
    }
  }
  return MTLCreateSystemDefaultDevice();
}

}  // namespace rx::mtl
