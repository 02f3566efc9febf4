// Features of the system's tabs.

#ifndef BROWSER_UI_TABS_FEATURES_H_
#define BROWSER_UI_TABS_FEATURES_H_

#include "base/feature_list.h"

namespace tabs::features {

// All normal windows of a profile share one set of pinned tabs.
BASE_DECLARE_FEATURE(kPelvaSharedPinnedTabs);

}  // namespace tabs::features

#endif  // BROWSER_UI_TABS_FEATURES_H_
