/*
 * Defines the feature switches that the renderer's cosmetic filtering tests at run time, with
 * their default states. The filtering itself, synchronous loading, timing parameters and
 * style-attribute deferral start enabled.
 */
#include "components/cosmetic_filters/common/features.h"

namespace cosmetic_filters::features {

BASE_FEATURE(kPelvaAdblockCosmeticFiltering,
             "PelvaAdblockCosmeticFiltering",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kCosmeticFilterSyncLoad,
             "CosmeticFilterSyncLoad",
             base::FEATURE_ENABLED_BY_DEFAULT);
BASE_FEATURE(kCosmeticFilteringJsPerformance,
             "CosmeticFilteringJsPerformance",
             base::FEATURE_ENABLED_BY_DEFAULT);
// Disabled by default, so the handler makes no timing tracer and `cf_worker` gets no timing hooks.
BASE_FEATURE(kCosmeticFilteringExtraPerfMetrics,
             "CosmeticFilteringExtraPerfMetrics",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kPelvaAdblockScriptletDebugLogs,
             "PelvaAdblockScriptletDebugLogs",
             base::FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kTessalDeferStyleAttrSelectors,
             "TessalDeferStyleAttrSelectors",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace cosmetic_filters::features
