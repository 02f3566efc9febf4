// CoreLocation's location manager, as far as the permission request goes:
// the when-in-use request of macOS 10.15 and the start of updates, which
// makes older systems ask the user. Each call is recorded.
//
//   CLLocationManager().requestWhenInUseAuthorization();
//
// Threading: the UI thread.

#ifndef STANDIN_MAC_CORE_LOCATION_CL_LOCATION_MANAGER_H_
#define STANDIN_MAC_CORE_LOCATION_CL_LOCATION_MANAGER_H_

class CLLocationManager {
 public:
  // macOS 10.15.
  void requestWhenInUseAuthorization();
  void startUpdatingLocation();
};

#endif  // STANDIN_MAC_CORE_LOCATION_CL_LOCATION_MANAGER_H_
