/*
 * Triggers the system's location prompt by one of two routes, chosen by system version at run
 * time.
 */
#include "platform/mac/services/device/geolocation/system_geolocation_source_apple.h"

#include "platform/mac/base/mac/mac_util.h"

namespace device {

void SystemGeolocationSourceApple::RequestPermission() {
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    location_manager_.requestWhenInUseAuthorization();
    return;
  }
  if (delegate_.permission_initialized) {
    return;
  }
  // Set ahead of the start, so anything that call triggers already sees it; the 10.15 route leaves
  // it alone.
  started_updates_for_permission_ = true;
  location_manager_.startUpdatingLocation();
}

}  // namespace device
