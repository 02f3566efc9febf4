// Features of the system's search pages.
//
// Threading: read from any thread once the feature list is set.

#ifndef COMPONENTS_PELVA_SEARCH_COMMON_FEATURES_H_
#define COMPONENTS_PELVA_SEARCH_COMMON_FEATURES_H_

#include "base/feature_list.h"
#include "base/metrics/field_trial_params.h"

namespace pelva_search::features {

// "PelvaSearchDefaultAPI", on by default: search pages may ask to become the
// default engine, and the profile counts how often they asked.
BASE_DECLARE_FEATURE(kPelvaSearchDefaultAPIFeature);

// Counted asks allowed within the last 24 hours, and in the profile's life.
// Read at every check.
extern const base::FeatureParam<int> kPelvaSearchDefaultAPIDailyLimit;
extern const base::FeatureParam<int> kPelvaSearchDefaultAPITotalLimit;

}  // namespace pelva_search::features

#endif  // COMPONENTS_PELVA_SEARCH_COMMON_FEATURES_H_
