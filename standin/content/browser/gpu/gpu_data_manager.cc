/*
 * Tells whether the current GPU mode uses hardware acceleration, through one process-wide instance
 * that is created on first use and never destroyed.
 */
#include "content/public/browser/gpu_data_manager.h"

#include "base/no_destructor.h"

namespace content {

// static
GpuDataManager* GpuDataManager::GetInstance() {
  static base::NoDestructor<GpuDataManager> instance;
  return instance.get();
}

bool GpuDataManager::HardwareAccelerationEnabled() const {
  switch (gpu_mode_) {
    case gpu::GpuMode::kHardwareGL:
    case gpu::GpuMode::kHardwareVulkan:
    case gpu::GpuMode::kHardwareGraphite:
      return true;
    // An unknown mode counts as not accelerated.
    case gpu::GpuMode::kUnknown:
    case gpu::GpuMode::kSwiftShader:
    case gpu::GpuMode::kDisplayCompositor:
      return false;
  }
  return false;
}

}  // namespace content
