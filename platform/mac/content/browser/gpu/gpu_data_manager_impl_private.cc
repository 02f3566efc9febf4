/*
 * Builds the GPU modes as a stack: the constructor pushes them in reverse order of use, keeps a
 * copy for planned_modes(), then calls FallBackToNextGpuMode to take the first. Each later call
 * pops one more. On 10.14 with nothing disabled the modes run kHardwareGL, kSwiftShader,
 * kDisplayCompositor, then kUnknown.
 */
#include "platform/mac/content/browser/gpu/gpu_data_manager_impl_private.h"

#include "base/feature_list.h"
#include "platform/mac/base/mac/mac_util.h"
#include "platform/mac/gpu/config/gpu_finch_features.h"

namespace content {
namespace {

// With the late check on, just the disabling switch counts here; IsSkiaGraphiteEnabled is not
// asked.
bool IsGraphiteOn(const base::CommandLine& command_line) {
  if (base::FeatureList::IsEnabled(features::kLateGraphiteFeatureCheck)) {
    return !command_line.HasSwitch(switches::kDisableSkiaGraphite);
  }
  return features::IsSkiaGraphiteEnabled(&command_line);
}

}  // namespace

GpuDataManagerImplPrivate::GpuDataManagerImplPrivate(
    const base::CommandLine& command_line,
    bool swiftshader_allowed,
    bool hardware_acceleration_available)
    : is_older_system_(base::mac::MacOSVersion() < 110000) {
  fallback_modes_.push_back(gpu::GpuMode::kDisplayCompositor);
  if (swiftshader_allowed) {
    fallback_modes_.push_back(gpu::GpuMode::kSwiftShader);
  }
  if (!command_line.HasSwitch(switches::kDisableGpu) &&
      hardware_acceleration_available) {
    // Older systems draw with GL; newer ones have no GL mode at all.
    if (is_older_system_) {
      fallback_modes_.push_back(gpu::GpuMode::kHardwareGL);
    }
    if (base::mac::MacOSVersion() >= 110000 && IsGraphiteOn(command_line)) {
      fallback_modes_.push_back(gpu::GpuMode::kHardwareGraphite);
    }
  }
  // Copied before the first pop, or the plan would lack the mode in use.
  planned_modes_ = fallback_modes_;
  FallBackToNextGpuMode();
}

GpuDataManagerImplPrivate::~GpuDataManagerImplPrivate() = default;

void GpuDataManagerImplPrivate::FallBackToNextGpuMode() {
  if (fallback_modes_.empty()) {
    gpu_mode_ = gpu::GpuMode::kUnknown;
    return;
  }
  gpu_mode_ = fallback_modes_.back();
  fallback_modes_.pop_back();
}

}  // namespace content
