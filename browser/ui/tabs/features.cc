#include "browser/ui/tabs/features.h"

namespace tabs::features {

BASE_FEATURE(kPelvaSharedPinnedTabs,
             "PelvaSharedPinnedTabs",
             base::FEATURE_ENABLED_BY_DEFAULT);

}  // namespace tabs::features
