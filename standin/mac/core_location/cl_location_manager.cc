/*
 * Answers location queries from two plain globals that the test setter changes together. They have
 * no lock, so setter and readers belong on one thread.
 */
#include "mac/core_location/cl_location_manager.h"

#include "mac/os_version.h"

namespace {

bool g_services_enabled = true;
CLAuthorizationStatus g_status = kCLAuthorizationStatusNotDetermined;

}  // namespace

// static
bool CLLocationManager::locationServicesEnabled() {
  mac::RecordCall("+[CLLocationManager locationServicesEnabled]()");
  return g_services_enabled;
}

// static
CLAuthorizationStatus CLLocationManager::authorizationStatus() {
  mac::RecordCall("+[CLLocationManager authorizationStatus]()");
  return g_status;
}

// Records the request and leaves g_status as it was, so a test simulates the user's grant through
// SetLocationServices.
void CLLocationManager::requestWhenInUseAuthorization() {
  mac::TouchNewerSymbol({"requestWhenInUseAuthorization", 10, 15});
  mac::RecordCall("requestWhenInUseAuthorization()");
}

void CLLocationManager::startUpdatingLocation() {
  mac::RecordCall("startUpdatingLocation()");
}

// Gives the same value as the class method but records a different name, so a test can tell which
// of the two was used.
CLAuthorizationStatus CLLocationManager::instanceAuthorizationStatus() const {
  mac::TouchNewerSymbol({"-[CLLocationManager authorizationStatus]", 11, 0});
  mac::RecordCall("-[CLLocationManager authorizationStatus]()");
  return g_status;
}

namespace mac::test {

void SetLocationServices(bool enabled, CLAuthorizationStatus status) {
  g_services_enabled = enabled;
  g_status = status;
}

}  // namespace mac::test
