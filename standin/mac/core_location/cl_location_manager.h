// CoreLocation's location manager, as far as the browser goes: the
// when-in-use request of macOS 10.15 and the start of updates, which makes
// older systems ask the user, and whether the system gives a location at
// all (location services on, the app authorised). Each call is recorded;
// tests set the system's answers.
//
//   CLLocationManager().requestWhenInUseAuthorization();
//   if (CLLocationManager::locationServicesEnabled()) ...
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_CORE_LOCATION_CL_LOCATION_MANAGER_H_
#define STANDIN_MAC_CORE_LOCATION_CL_LOCATION_MANAGER_H_

enum CLAuthorizationStatus {
  kCLAuthorizationStatusNotDetermined = 0,
  kCLAuthorizationStatusRestricted = 1,
  kCLAuthorizationStatusDenied = 2,
  kCLAuthorizationStatusAuthorizedAlways = 3,
};

class CLLocationManager {
 public:
  // +locationServicesEnabled.
  static bool locationServicesEnabled();
  // +authorizationStatus, the class method that macOS 11 deprecates.
  static CLAuthorizationStatus authorizationStatus();

  // macOS 10.15.
  void requestWhenInUseAuthorization();
  void startUpdatingLocation();
  // The instance property -authorizationStatus of macOS 11.
  CLAuthorizationStatus instanceAuthorizationStatus() const;
};

namespace mac::test {

// What the system answers; services on and not determined until set.
void SetLocationServices(bool enabled, CLAuthorizationStatus status);

}  // namespace mac::test

#endif  // STANDIN_MAC_CORE_LOCATION_CL_LOCATION_MANAGER_H_
