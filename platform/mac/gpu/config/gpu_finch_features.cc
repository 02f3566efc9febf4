#include "platform/mac/gpu/config/gpu_finch_features.h"

#include "base/logging.h"
#include "platform/mac/base/mac/mac_util.h"

namespace features {

BASE_FEATURE(kSkiaGraphite, "SkiaGraphite", base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kLateGraphiteFeatureCheck,
             "LateGraphiteFeatureCheck",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kWebGPUService, "WebGPUService", base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kGpuPersistentCache,
             "GpuPersistentCache",
             base::FEATURE_ENABLED_BY_DEFAULT);

bool IsSkiaGraphiteEnabled(const base::CommandLine* command_line) {
  if (command_line->HasSwitch(switches::kDisableSkiaGraphite)) {
    return false;
  }
  // Graphite needs Dawn and Metal features that older systems lack; GL
  // (Ganesh over ANGLE) is what draws there.
  if (base::mac::MacOSVersion() < 110000) {
    if (command_line->HasSwitch(switches::kEnableSkiaGraphite)) {
      LOG(WARNING) << kGraphiteIgnoredWarning;
    }
    return false;
  }
  // The platform would prepare its Graphite parameters here, with defaults
  // for the switch and from the feature otherwise; nothing of them is
  // stood in.
  if (command_line->HasSwitch(switches::kEnableSkiaGraphite)) {
    return true;
  }
  return base::FeatureList::IsEnabled(kSkiaGraphite);
}

}  // namespace features
