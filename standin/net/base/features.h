// The platform's net features that the embedder reads.
#ifndef STANDIN_NET_BASE_FEATURES_H_
#define STANDIN_NET_BASE_FEATURES_H_

#include "base/feature_list.h"

namespace net::features {

// Storage of third-party frames is keyed by their top-level site too.
BASE_DECLARE_FEATURE(kThirdPartyStoragePartitioning);

}  // namespace net::features

#endif  // STANDIN_NET_BASE_FEATURES_H_
