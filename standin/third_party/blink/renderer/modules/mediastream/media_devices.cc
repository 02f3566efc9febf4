/*
 * Rearranges the platform's device list by a list of indices that the site hooks supply, or
 * returns it unchanged without a context.
 */
#include "third_party/blink/renderer/modules/mediastream/media_devices.h"

#include "base/check_op.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {

std::vector<MediaDeviceInfo> MediaDevices::DevicesEnumerated(
    std::vector<MediaDeviceInfo> devices) const {
  if (!context_) {
    return devices;
  }
  const std::vector<size_t> order =
      GetVremmingSiteHooks().MediaDeviceOrder(*context_, devices.size());
  CHECK_EQ(order.size(), devices.size());
  std::vector<MediaDeviceInfo> reordered;
  reordered.reserve(devices.size());
  // Each entry names the old position of the device that comes next: order {2, 0, 1} turns A, B, C
  // into C, A, B. at() bounds-checks every index.
  for (size_t index : order) {
    reordered.push_back(devices.at(index));
  }
  return reordered;
}

}  // namespace blink
