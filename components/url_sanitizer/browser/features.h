// Features of link cleaning.

#ifndef COMPONENTS_URL_SANITIZER_BROWSER_FEATURES_H_
#define COMPONENTS_URL_SANITIZER_BROWSER_FEATURES_H_

#include "base/feature_list.h"

namespace url_sanitizer::features {

// A link that a listed page's script copies is cleaned on its way to the
// clipboard.
BASE_DECLARE_FEATURE(kPelvaCopyCleanLinkFromJs);

}  // namespace url_sanitizer::features

#endif  // COMPONENTS_URL_SANITIZER_BROWSER_FEATURES_H_
