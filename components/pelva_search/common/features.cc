#include "components/pelva_search/common/features.h"

namespace pelva_search::features {

BASE_FEATURE(kPelvaSearchDefaultAPIFeature,
             "PelvaSearchDefaultAPI",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace pelva_search::features
