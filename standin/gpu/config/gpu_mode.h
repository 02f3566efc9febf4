// The modes the GPU process can run in.

#ifndef STANDIN_GPU_CONFIG_GPU_MODE_H_
#define STANDIN_GPU_CONFIG_GPU_MODE_H_

namespace gpu {

enum class GpuMode {
  kUnknown = 0,
  kHardwareGL = 1,
  kHardwareVulkan = 2,
  kHardwareGraphite = 3,
  kSwiftShader = 4,
  kDisplayCompositor = 5,
};

}  // namespace gpu

#endif  // STANDIN_GPU_CONFIG_GPU_MODE_H_
