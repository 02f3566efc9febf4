/*
 * Decides from the profile, the bubble's type and the reminder preference whether a window's
 * bubble update is dropped before it starts.
 */
#include "browser/ui/views/frame/pelva_exclusive_access_bubble.h"

#include "chrome/browser/profiles/profile.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

namespace pelva {

bool MaybeSuppressExclusiveAccessBubble(
    Profile* profile,
    const ExclusiveAccessBubbleParams& params,
    ExclusiveAccessBubbleHideCallback& first_hide_callback) {
  // The null test comes first because the last one reads the profile's preferences.
  if (!profile ||
      params.type != EXCLUSIVE_ACCESS_BUBBLE_TYPE_FULLSCREEN_EXIT_INSTRUCTION ||
      profile->GetPrefs()->GetBoolean(kShowFullscreenReminder)) {
    return false;
  }
  first_hide_callback.Reset();
  return true;
}

}  // namespace pelva
