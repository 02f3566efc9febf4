#include "platform/mac/content/browser/gpu/compositor_util.h"

#include "platform/mac/base/mac/mac_util.h"

namespace content {

std::vector<GpuFeatureInfo> GetFeatureStatus(
    std::vector<GpuFeatureInfo> platform_entries) {
  if (base::mac::MacOSVersion() >= 110000) {
    return platform_entries;
  }
  // The preferences never turn WebGPU on below 11; the page says so.
  for (GpuFeatureInfo& entry : platform_entries) {
    if (entry.name == "webgpu") {
      entry.status = kGpuFeatureStatusDisabled;
      entry.disabled_description = kWebGpuDisabledDescription;
    }
  }
  return platform_entries;
}

}  // namespace content
