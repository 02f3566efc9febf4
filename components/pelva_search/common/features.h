// Features of the system's search pages.
//
// Threading: read from any thread once the feature list is set.

#ifndef COMPONENTS_PELVA_SEARCH_COMMON_FEATURES_H_
#define COMPONENTS_PELVA_SEARCH_COMMON_FEATURES_H_

#include "base/feature_list.h"

namespace pelva_search::features {

// "PelvaSearchDefaultAPI", on by default: search pages may ask to become the
// default engine, and the profile counts how often they asked.
BASE_DECLARE_FEATURE(kPelvaSearchDefaultAPIFeature);

}  // namespace pelva_search::features

#endif  // COMPONENTS_PELVA_SEARCH_COMMON_FEATURES_H_
