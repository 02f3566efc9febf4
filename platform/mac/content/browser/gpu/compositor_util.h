// The GPU feature-status list that the GPU internals page shows, as far as
// the system changes it: below macOS 11 "webgpu" reads disabled.
//
//   for (const content::GpuFeatureInfo& info : content::GetFeatureStatus(platform))
//
// Threading: the browser's UI thread.

#ifndef PLATFORM_MAC_CONTENT_BROWSER_GPU_COMPOSITOR_UTIL_H_
#define PLATFORM_MAC_CONTENT_BROWSER_GPU_COMPOSITOR_UTIL_H_

#include <string>
#include <vector>

namespace content {

enum GpuFeatureStatus {
  kGpuFeatureStatusEnabled = 0,
  kGpuFeatureStatusBlocklisted = 1,
  kGpuFeatureStatusDisabled = 2,
  kGpuFeatureStatusSoftware = 3,
};

struct GpuFeatureInfo {
  std::string name;  // "webgpu", "skia_graphite", ...
  GpuFeatureStatus status = kGpuFeatureStatusEnabled;
  std::string disabled_description;
};

inline constexpr char kWebGpuDisabledDescription[] =
    "WebGPU has been disabled via blocklist or the command line.";

// The platform's entries, with the system's change.
std::vector<GpuFeatureInfo> GetFeatureStatus(
    std::vector<GpuFeatureInfo> platform_entries);

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_BROWSER_GPU_COMPOSITOR_UTIL_H_
