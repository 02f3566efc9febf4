/*
 * Gates the platform's Dawn collection by system version and samples the GPU family of each Metal
 * device. The collector is passed in by the caller and runs synchronously.
 */
#include "platform/mac/gpu/config/gpu_info_collector.h"

#include "base/metrics/histogram_functions.h"
#include "mac/metal/mtl_device.h"
#include "platform/mac/base/mac/mac_util.h"

namespace gpu::gpu_info_collector {

void CollectDawnInfo(
    const std::function<void(std::vector<std::string>*)>& platform_collect,
    std::vector<std::string>* dawn_info_list) {
  if (base::mac::MacOSVersion() < 110000) {
    return;  // No Dawn runs below 11.
  }
  platform_collect(dawn_info_list);
}

void CollectGraphicsInfo() {
  for (const MTLDevicePtr& device : MTLCopyAllDevices()) {
    // Exactly one of the two queries runs per device. A device that answers no is still recorded,
    // as kUnknown, so the sample total equals the device count.
    bool mac2 = IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)
                    ? device->supportsFamily(MTLGPUFamilyMac2)
                    : device->supportsFeatureSet(
                          MTLFeatureSet_macOS_GPUFamily2_v1);
    base::UmaHistogramEnumeration(
        kMetalFamilyMacHistogram,
        mac2 ? MetalFamilyMac::kMac2 : MetalFamilyMac::kUnknown);
  }
}

}  // namespace gpu::gpu_info_collector
