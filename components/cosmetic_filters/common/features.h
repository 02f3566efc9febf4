// Features of cosmetic filtering in renderer frames.

#ifndef COMPONENTS_COSMETIC_FILTERS_COMMON_FEATURES_H_
#define COMPONENTS_COSMETIC_FILTERS_COMMON_FEATURES_H_

#include "base/feature_list.h"

namespace cosmetic_filters::features {

// Frames hide, style and remove elements by the ad-block's cosmetic rules.
BASE_DECLARE_FEATURE(kPelvaAdblockCosmeticFiltering);
// A frame asks for its rules synchronously when its navigation is ready to
// commit.
BASE_DECLARE_FEATURE(kCosmeticFilterSyncLoad);
// Timings of the page script, with the parameters
// "subframes_first_query_delay_ms", "switch_to_polling_threshold" and
// "fetch_throttling_ms".
BASE_DECLARE_FEATURE(kCosmeticFilteringJsPerformance);
// The page script's timing hooks exist.
BASE_DECLARE_FEATURE(kCosmeticFilteringExtraPerfMetrics);
// Scriptlets may log.
BASE_DECLARE_FEATURE(kPelvaAdblockScriptletDebugLogs);
// Selectors on the style attribute are applied by a marker attribute.
BASE_DECLARE_FEATURE(kTessalDeferStyleAttrSelectors);

}  // namespace cosmetic_filters::features

#endif  // COMPONENTS_COSMETIC_FILTERS_COMMON_FEATURES_H_
