// Features of the system's tabs.

#ifndef BROWSER_UI_TABS_FEATURES_H_
#define BROWSER_UI_TABS_FEATURES_H_

#include "base/feature_list.h"

class Profile;

namespace tabs::features {

// All normal windows of a profile share one set of pinned tabs.
BASE_DECLARE_FEATURE(kPelvaSharedPinnedTabs);

// Whether `profile`'s windows share their pinned tabs: the feature is on
// and the user's setting asks for it. REQUIRES: `profile` is not null.
bool IsSharedPinnedTabsOn(const Profile* profile);

}  // namespace tabs::features

#endif  // BROWSER_UI_TABS_FEATURES_H_
