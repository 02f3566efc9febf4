/*
 * Defines the declared feature, on unless a feature list overrides it.
 */
#include "net/base/features.h"

namespace net::features {

BASE_FEATURE(kThirdPartyStoragePartitioning,
             "ThirdPartyStoragePartitioning",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace net::features
