// The engine's features that embedders read.
//
//   base::FeatureList::IsEnabled(blink::features::kFileSystemAccessAPI);
//
// Threading: any thread, once the feature list is set.

#ifndef THIRD_PARTY_BLINK_PUBLIC_COMMON_FEATURES_H_
#define THIRD_PARTY_BLINK_PUBLIC_COMMON_FEATURES_H_

#include "base/feature_list.h"

namespace blink::features {

// Pages may reach local files through the file-system access API (off in
// this build's defaults).
BASE_DECLARE_FEATURE(kFileSystemAccessAPI);
// The Idle Detection API for pages.
BASE_DECLARE_FEATURE(kIdleDetection);

}  // namespace blink::features

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_FEATURES_H_
