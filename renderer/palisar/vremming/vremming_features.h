// Features of the renderer's fingerprinting protection that do not follow
// the site's levels.

#ifndef RENDERER_PALISAR_VREMMING_VREMMING_FEATURES_H_
#define RENDERER_PALISAR_VREMMING_VREMMING_FEATURES_H_

#include "base/feature_list.h"

namespace pelva_palisar::features {

// Script-visible high-resolution times in whole milliseconds.
BASE_DECLARE_FEATURE(kPelvaRoundTimeStamps);
// The balanced level also changes WebGL's vendor and renderer strings and
// its extension list.
BASE_DECLARE_FEATURE(kWebGLBalancedFingerprintingProtection);
// Screen and window geometry follow the site's screen level.
BASE_DECLARE_FEATURE(kPelvaBlockScreenFingerprinting);
// Navigators carry the "connection" attribute.
BASE_DECLARE_FEATURE(kNavigatorConnectionAttribute);
// Per-site budgets of open WebSockets and event sources.
BASE_DECLARE_FEATURE(kRestrictWebSocketsPool);
BASE_DECLARE_FEATURE(kRestrictEventSourcePool);

}  // namespace pelva_palisar::features

#endif  // RENDERER_PALISAR_VREMMING_VREMMING_FEATURES_H_
