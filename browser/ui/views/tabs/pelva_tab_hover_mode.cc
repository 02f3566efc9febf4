/*
 * Turns the profile's stored number into a hover mode on each call and caches nothing.
 */
#include "browser/ui/views/tabs/pelva_tab_hover_mode.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"

TabHoverMode GetTabHoverMode(const Browser* browser) {
  if (!browser || !browser->profile()) {
    return TabHoverMode::kCard;
  }
  switch (browser->profile()->GetPrefs()->GetInteger(kTabHoverMode)) {
    case 0:
      return TabHoverMode::kTooltip;
    case 2:
      return TabHoverMode::kCardWithPreview;
    // Takes 1 and unknown numbers alike, so a stored 7 gives a plain card.
    default:
      return TabHoverMode::kCard;
  }
}
