/*
 * Defines two local network access features, off by default, and the first one's parameter.
 */
#include "services/network/public/cpp/features.h"

namespace network::features {

BASE_FEATURE(kLocalNetworkAccessChecks,
             "LocalNetworkAccessChecks",
             base::FEATURE_DISABLED_BY_DEFAULT);
// Enabling the feature alone only warns; blocking needs this set to false.
const base::FeatureParam<bool> kLocalNetworkAccessChecksWarn{
    &kLocalNetworkAccessChecks, "LocalNetworkAccessChecksWarn", true};
BASE_FEATURE(kLocalNetworkAccessChecksWebSockets,
             "LocalNetworkAccessChecksWebSockets",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace network::features
