/*
 * Defines the feature that supported_types.cc reads, off unless something overrides it.
 */
#include "platform/mac/media/base/media_switches.h"

namespace media {

BASE_FEATURE(kTessalSoftwareVp9Av1,
             "TessalSoftwareVp9Av1",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace media
