// The browser's GPU data manager, as far as pages ask it: the mode the GPU
// process runs in. The stand-in has no GPU process: the mode is hardware GL
// unless a test sets another.
//
//   bool hardware = content::GpuDataManager::GetInstance()->
//       HardwareAccelerationEnabled();
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_GPU_DATA_MANAGER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_GPU_DATA_MANAGER_H_

#include "base/no_destructor.h"
#include "gpu/config/gpu_mode.h"

namespace content {

class GpuDataManager {
 public:
  static GpuDataManager* GetInstance();

  GpuDataManager(const GpuDataManager&) = delete;
  GpuDataManager& operator=(const GpuDataManager&) = delete;

  // Whether the mode is one of the three hardware modes.
  bool HardwareAccelerationEnabled() const;

  void SetGpuModeForTesting(gpu::GpuMode mode) { gpu_mode_ = mode; }

 private:
  friend class base::NoDestructor<GpuDataManager>;
  GpuDataManager() = default;

  gpu::GpuMode gpu_mode_ = gpu::GpuMode::kHardwareGL;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_GPU_DATA_MANAGER_H_
