/*
 * Defines the feature switch for cleaning script-copied links, off by default.
 */
#include "components/url_sanitizer/browser/features.h"

namespace url_sanitizer::features {

BASE_FEATURE(kPelvaCopyCleanLinkFromJs,
             "PelvaCopyCleanLinkFromJs",
             base::FEATURE_DISABLED_BY_DEFAULT);

}  // namespace url_sanitizer::features
