/*
 * Defines the feature objects and their default states: time rounding and the two connection
 * budgets start enabled, the other three disabled.
 */
#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar::features {

BASE_FEATURE(kPelvaRoundTimeStamps,
             "PelvaRoundTimeStamps",
             base::FEATURE_ENABLED_BY_DEFAULT);
// While this is off, VremmeUnmaskedString keeps the real strings at the balanced level; the
// maximum level doesn't consult it.
BASE_FEATURE(kWebGLBalancedFingerprintingProtection,
             "WebGLBalancedFingerprintingProtection",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaBlockScreenFingerprinting,
             "PelvaBlockScreenFingerprinting",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kNavigatorConnectionAttribute,
             "NavigatorConnectionAttribute",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kRestrictWebSocketsPool,
             "RestrictWebSocketsPool",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kRestrictEventSourcePool,
             "RestrictEventSourcePool",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace pelva_palisar::features
