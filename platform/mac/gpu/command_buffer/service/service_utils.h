// The GPU preferences parsed from the GPU process's command line, as far as
// the system changes them: below macOS 11 WebGPU is off and Skia draws with
// GL (Ganesh), whatever the Graphite switches and features say.
//
//   gpu::GpuPreferences prefs = gpu::ParseGpuPreferences(command_line);
//
// Threading: once per GPU process start, on its main thread.

#ifndef PLATFORM_MAC_GPU_COMMAND_BUFFER_SERVICE_SERVICE_UTILS_H_
#define PLATFORM_MAC_GPU_COMMAND_BUFFER_SERVICE_SERVICE_UTILS_H_

#include "base/command_line.h"

namespace gpu {

enum class GrContextType {
  kGL = 0,
  kGraphiteDawn = 1,
  kGraphiteMetal = 2,
};

struct GpuPreferences {
  bool enable_webgpu = false;
  GrContextType gr_context_type = GrContextType::kGL;
};

GpuPreferences ParseGpuPreferences(const base::CommandLine* command_line);

}  // namespace gpu

#endif  // PLATFORM_MAC_GPU_COMMAND_BUFFER_SERVICE_SERVICE_UTILS_H_
