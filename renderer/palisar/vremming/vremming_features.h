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

}  // namespace pelva_palisar::features

#endif  // RENDERER_PALISAR_VREMMING_VREMMING_FEATURES_H_
