/*
 * Combines a feature flag, on by default, with the profile's own preference to decide whether its
 * windows share pinned tabs.
 */
#include "browser/ui/tabs/features.h"

#include "base/check.h"
#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace tabs::features {

BASE_FEATURE(kPelvaSharedPinnedTabs,
             "PelvaSharedPinnedTabs",
             base::FEATURE_ENABLED_BY_DEFAULT);

bool IsSharedPinnedTabsOn(const Profile* profile) {
  CHECK(profile);
  // With the flag off the preference is not read.
  return base::FeatureList::IsEnabled(kPelvaSharedPinnedTabs) &&
         profile->GetPrefs()->GetBoolean(kSharedPinnedTab);
}

}  // namespace tabs::features
