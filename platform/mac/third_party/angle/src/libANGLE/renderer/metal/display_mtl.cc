#include "platform/mac/third_party/angle/src/libANGLE/renderer/metal/display_mtl.h"

#include <stdlib.h>

#include "mac/core_graphics/cg_display.h"
#include "mac/foundation/ns_log.h"
#include "platform/mac/base/mac/mac_util.h"

namespace rx {

DisplayMtl::DisplayMtl() = default;
DisplayMtl::~DisplayMtl() = default;

bool DisplayMtl::initialize(const DisplayAttributes& attributes) {
  metal_device_ = getMetalDeviceMatchingAttribute(attributes);
  if (!metal_device_) {
    return false;
  }
  vendor_id_ = metal_device_->vendorID();
  return true;
}

// static
MTLDevicePtr DisplayMtl::getMetalDeviceMatchingAttribute(
    const DisplayAttributes& attributes) {
  // Older systems draw best on the GPU that already drives the main
  // display; a switch of GPUs under a running display costs more than the
  // platform's preference gains. The variable leaves the choice to the
  // platform for those who know better.
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    const char* active_gpu = getenv(kMetalActiveGpuVariable);
    if (!active_gpu || !*active_gpu) {
      MTLDevicePtr device =
          CGDirectDisplayCopyCurrentMetalDevice(CGMainDisplayID());
      if (device) {
        NSLog("Tessal: Metal device of the main display: %@ (registryID %llx)",
              device->name().c_str(),
              static_cast<unsigned long long>(device->registryID()));
        return device;
      }
    }
  }
  return mtl::ChoosePlatformMetalDevice(attributes);
}

}  // namespace rx
