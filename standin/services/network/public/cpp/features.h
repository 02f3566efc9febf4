// The network service's features that the browser reads.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_FEATURES_H_
#define SERVICES_NETWORK_PUBLIC_CPP_FEATURES_H_

#include "base/feature_list.h"
#include "base/metrics/field_trial_params.h"

namespace network::features {

// The platform checks requests from public pages to local addresses.
BASE_DECLARE_FEATURE(kLocalNetworkAccessChecks);
// With the checks on: true only warns instead of blocking.
extern const base::FeatureParam<bool> kLocalNetworkAccessChecksWarn;
// The checks also cover WebSockets.
BASE_DECLARE_FEATURE(kLocalNetworkAccessChecksWebSockets);

}  // namespace network::features

#endif  // SERVICES_NETWORK_PUBLIC_CPP_FEATURES_H_
