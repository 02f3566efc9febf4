// Whether AMP pages are replaced by their canonical pages.

#ifndef COMPONENTS_DE_AMP_COMMON_FEATURES_H_
#define COMPONENTS_DE_AMP_COMMON_FEATURES_H_

#include "base/feature_list.h"

namespace de_amp::features {

BASE_DECLARE_FEATURE(kPelvaDeAMP);

}  // namespace de_amp::features

#endif  // COMPONENTS_DE_AMP_COMMON_FEATURES_H_
