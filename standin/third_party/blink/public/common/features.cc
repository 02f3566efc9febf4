/*
 * Defines the engine's features and their defaults: file-system access off, idle detection on.
 */
#include "third_party/blink/public/common/features.h"

namespace blink::features {

BASE_FEATURE(kFileSystemAccessAPI,
             "FileSystemAccessAPI",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kIdleDetection, "IdleDetection", base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace blink::features
