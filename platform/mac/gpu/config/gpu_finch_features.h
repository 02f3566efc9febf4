// The GPU stack's features and the Graphite switch check, as far as the
// system changes them: below macOS 11 Skia's Graphite renderer is never on,
// and an explicit "enable-skia-graphite" is ignored with a warning.
//
//   if (features::IsSkiaGraphiteEnabled(base::CommandLine::ForCurrentProcess()))
//
// Threading: any thread, once the feature list is set.

#ifndef PLATFORM_MAC_GPU_CONFIG_GPU_FINCH_FEATURES_H_
#define PLATFORM_MAC_GPU_CONFIG_GPU_FINCH_FEATURES_H_

#include "base/command_line.h"
#include "base/feature_list.h"

namespace switches {
inline constexpr char kDisableSkiaGraphite[] = "disable-skia-graphite";
inline constexpr char kEnableSkiaGraphite[] = "enable-skia-graphite";
inline constexpr char kEnableUnsafeWebGPU[] = "enable-unsafe-webgpu";
inline constexpr char kUseANGLE[] = "use-angle";
inline constexpr char kUseGL[] = "use-gl";
inline constexpr char kDisableGpu[] = "disable-gpu";
}  // namespace switches

namespace features {

BASE_DECLARE_FEATURE(kSkiaGraphite);
BASE_DECLARE_FEATURE(kLateGraphiteFeatureCheck);
BASE_DECLARE_FEATURE(kWebGPUService);
BASE_DECLARE_FEATURE(kGpuPersistentCache);

inline constexpr char kGraphiteIgnoredWarning[] =
    "Tessal B1d: --enable-skia-graphite ignored on macOS < 11";

// Whether Skia draws with Graphite.
bool IsSkiaGraphiteEnabled(const base::CommandLine* command_line);

}  // namespace features

#endif  // PLATFORM_MAC_GPU_CONFIG_GPU_FINCH_FEATURES_H_
