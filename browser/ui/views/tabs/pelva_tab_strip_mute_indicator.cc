/*
 * Reads one profile preference on each call and keeps no copy, so a changed setting counts from
 * the next question on.
 */
#include "browser/ui/views/tabs/pelva_tab_strip_mute_indicator.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

bool IsMuteIndicatorNotClickable(const Browser* browser) {
  if (!browser || !browser->profile()) {
    return false;
  }
  return browser->profile()->GetPrefs()->GetBoolean(
      kTabsMuteIndicatorNotClickable);
}
