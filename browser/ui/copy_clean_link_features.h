// Whether plain Copy of an address in the location bar, and its Command-C,
// copy the address cleaned of tracking parameters.

#ifndef BROWSER_UI_COPY_CLEAN_LINK_FEATURES_H_
#define BROWSER_UI_COPY_CLEAN_LINK_FEATURES_H_

#include "base/feature_list.h"

namespace features {
BASE_DECLARE_FEATURE(kPelvaCopyCleanLinkByDefault);
}  // namespace features

#endif  // BROWSER_UI_COPY_CLEAN_LINK_FEATURES_H_
