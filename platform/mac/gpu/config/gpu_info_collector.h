// The GPU information the GPU process collects, as far as the system
// changes it: below macOS 11 no Dawn information, and below 10.15 the Mac
// GPU family of each Metal device is asked through the feature-set query
// that older systems have. "Gpu.Metal.FamilyMac" is recorded once per
// device on every system.
//
//   std::vector<std::string> dawn;
//   gpu::gpu_info_collector::CollectDawnInfo(platform_collector, &dawn);
//
// Threading: the GPU process's main thread.

#ifndef PLATFORM_MAC_GPU_CONFIG_GPU_INFO_COLLECTOR_H_
#define PLATFORM_MAC_GPU_CONFIG_GPU_INFO_COLLECTOR_H_

#include <functional>
#include <string>
#include <vector>

namespace gpu {

inline constexpr char kMetalFamilyMacHistogram[] = "Gpu.Metal.FamilyMac";

// The histogram's samples.
enum class MetalFamilyMac {
  kUnknown = 0,
  kMac2 = 1,
  kMaxValue = kMac2,
};

namespace gpu_info_collector {

// Runs `platform_collect` (the platform's collection) unless the system is
// older than 11; `dawn_info_list` stays empty then.
void CollectDawnInfo(
    const std::function<void(std::vector<std::string>*)>& platform_collect,
    std::vector<std::string>* dawn_info_list);

// Records the Mac GPU family of every Metal device.
void CollectGraphicsInfo();

}  // namespace gpu_info_collector
}  // namespace gpu

#endif  // PLATFORM_MAC_GPU_CONFIG_GPU_INFO_COLLECTOR_H_
