#include "mac/core_location/cl_location_manager.h"

#include "mac/os_version.h"

void CLLocationManager::requestWhenInUseAuthorization() {
  mac::TouchNewerSymbol({"requestWhenInUseAuthorization", 10, 15});
  mac::RecordCall("requestWhenInUseAuthorization()");
}

void CLLocationManager::startUpdatingLocation() {
  mac::RecordCall("startUpdatingLocation()");
}
