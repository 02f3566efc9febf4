/*
 * Asks for the system-wide location switch first and the browser's own authorisation second,
 * running the callback once on either path.
 */
#include "browser/geolocation/pelva_geolocation_utils.h"

#include <utility>

#include "mac/core_location/cl_location_manager.h"
#include "mac/os_version.h"

void IsSystemLocationEnabled(base::OnceCallback<void(bool)> callback) {
  if (!CLLocationManager::locationServicesEnabled()) {
    std::move(callback).Run(false);
    return;
  }
  CLAuthorizationStatus status;
  // The instance property exists from macOS 11 on; earlier systems offer just the class method.
  if (mac::RunningOSVersion().major >= 11) {
    CLLocationManager manager;
    status = manager.instanceAuthorizationStatus();
  } else {
    status = CLLocationManager::authorizationStatus();
  }
  // Undecided, denied and restricted all answer false.
  std::move(callback).Run(status == kCLAuthorizationStatusAuthorizedAlways);
}
