// The browser's GPU data manager, as far as the system changes it: the list
// of GPU modes to fall back through, built once. Below macOS 11 the list
// ends with hardware GL and never holds hardware Graphite.
//
//   content::GpuDataManagerImplPrivate manager(command_line, true, true);
//   manager.GetGpuMode();  // the last entry of the list
//
// Threading: the browser's UI thread.

#ifndef PLATFORM_MAC_CONTENT_BROWSER_GPU_GPU_DATA_MANAGER_IMPL_PRIVATE_H_
#define PLATFORM_MAC_CONTENT_BROWSER_GPU_GPU_DATA_MANAGER_IMPL_PRIVATE_H_

#include <vector>

#include "base/command_line.h"
#include "gpu/config/gpu_mode.h"

namespace content {

class GpuDataManagerImplPrivate {
 public:
  // `swiftshader_allowed` and `hardware_acceleration_available` are the
  // platform's answers.
  GpuDataManagerImplPrivate(const base::CommandLine& command_line,
                            bool swiftshader_allowed,
                            bool hardware_acceleration_available);
  GpuDataManagerImplPrivate(const GpuDataManagerImplPrivate&) = delete;
  GpuDataManagerImplPrivate& operator=(const GpuDataManagerImplPrivate&) =
      delete;
  ~GpuDataManagerImplPrivate();

  // The modes as planned at construction, tried from the last entry to the
  // first.
  const std::vector<gpu::GpuMode>& planned_modes() const {
    return planned_modes_;
  }
  gpu::GpuMode GetGpuMode() const { return gpu_mode_; }
  // Drops the current mode after a GPU process failure.
  void FallBackToNextGpuMode();

 private:
  const bool is_older_system_;
  std::vector<gpu::GpuMode> planned_modes_;
  // The modes not tried yet.
  std::vector<gpu::GpuMode> fallback_modes_;
  gpu::GpuMode gpu_mode_ = gpu::GpuMode::kUnknown;
};

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_BROWSER_GPU_GPU_DATA_MANAGER_IMPL_PRIVATE_H_
