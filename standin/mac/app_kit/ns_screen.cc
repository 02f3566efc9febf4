/*
 * Reads back the properties a screen was built with. Each getter here first names its symbol and
 * the macOS version that introduced it to the newer-symbol check, then returns the stored value;
 * the getters in the header skip that check.
 */
#include "mac/app_kit/ns_screen.h"

#include "mac/os_version.h"

double NSScreen::maximumPotentialExtendedDynamicRangeColorComponentValue()
    const {
  mac::TouchNewerSymbol(
      {"maximumPotentialExtendedDynamicRangeColorComponentValue", 10, 15});
  return p_.maximum_potential_edr;
}

const std::optional<std::string>& NSScreen::localizedName() const {
  mac::TouchNewerSymbol({"localizedName", 10, 15});
  return p_.localized_name;
}

double NSScreen::minimumRefreshInterval() const {
  mac::TouchNewerSymbol({"minimumRefreshInterval", 12, 0});
  return p_.minimum_refresh_interval;
}

long NSScreen::maximumFramesPerSecond() const {
  mac::TouchNewerSymbol({"maximumFramesPerSecond", 12, 0});
  return p_.maximum_frames_per_second;
}
