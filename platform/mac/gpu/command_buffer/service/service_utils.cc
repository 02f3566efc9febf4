/*
 * Turns the GPU process's switches and features into a GpuPreferences value. The version test
 * comes first and returns early, so below macOS 11 no switch or feature is consulted here.
 */
#include "platform/mac/gpu/command_buffer/service/service_utils.h"

#include "base/feature_list.h"
#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/gpu/config/gpu_finch_features.h"

namespace gpu {
namespace {

inline constexpr char kSkiaGraphiteBackend[] = "skia-graphite-backend";

}  // namespace

GpuPreferences ParseGpuPreferences(const base::CommandLine* command_line) {
  GpuPreferences prefs;
  if (base::mac::MacOSVersion() < 110000) {
    // No Dawn below 11: WebGPU and Graphite would have nothing to run on.
    prefs.enable_webgpu = false;
    prefs.gr_context_type = GrContextType::kGL;
    return prefs;
  }
  prefs.enable_webgpu =
      command_line->HasSwitch(switches::kEnableUnsafeWebGPU) ||
      base::FeatureList::IsEnabled(features::kWebGPUService);
  // Only the exact value "metal" picks kGraphiteMetal. An absent switch reads as an empty string
  // and so gives kGraphiteDawn, as does any other value.
  if (features::IsSkiaGraphiteEnabled(command_line)) {
    prefs.gr_context_type =
        command_line->GetSwitchValueASCII(kSkiaGraphiteBackend) == "metal"
            ? GrContextType::kGraphiteMetal
            : GrContextType::kGraphiteDawn;
  }
  return prefs;
}

}  // namespace gpu
