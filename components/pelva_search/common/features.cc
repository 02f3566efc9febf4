/*
 * Ties both limits to the one feature, so a field trial that configures the feature can override
 * them; otherwise 3 and 10 apply.
 */
#include "components/pelva_search/common/features.h"

namespace pelva_search::features {

BASE_FEATURE(kPelvaSearchDefaultAPIFeature,
             "PelvaSearchDefaultAPI",
             base::FEATURE_ENABLED_BY_DEFAULT);

const base::FeatureParam<int> kPelvaSearchDefaultAPIDailyLimit{
    &kPelvaSearchDefaultAPIFeature, "PelvaSearchDefaultAPIDailyLimit", 3};
const base::FeatureParam<int> kPelvaSearchDefaultAPITotalLimit{
    &kPelvaSearchDefaultAPIFeature, "PelvaSearchDefaultAPITotalLimit", 10};

}  // namespace pelva_search::features
