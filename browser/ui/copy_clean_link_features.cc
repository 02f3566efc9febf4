/*
 * Defines the clean-copy feature, which is off unless something enables it.
 */
#include "browser/ui/copy_clean_link_features.h"

namespace features {
BASE_FEATURE(kPelvaCopyCleanLinkByDefault,
             "pelva-copy-clean-link-by-default",
             base::FEATURE_DISABLED_BY_DEFAULT);
}  // namespace features
