// Asking the user for location permission: from macOS 10.15 the
// when-in-use request; below, unless the delegate already knows the
// permission, the source starts location updates, which makes the system
// ask, and records that it did so for the permission.
//
//   device::SystemGeolocationSourceApple source;
//   source.RequestPermission();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_SERVICES_DEVICE_GEOLOCATION_SYSTEM_GEOLOCATION_SOURCE_APPLE_H_
#define PLATFORM_MAC_SERVICES_DEVICE_GEOLOCATION_SYSTEM_GEOLOCATION_SOURCE_APPLE_H_

#include "mac/core_location/cl_location_manager.h"

namespace device {

class SystemGeolocationSourceApple {
 public:
  struct Delegate {
    bool permission_initialized = false;
    bool has_permission = false;
  };

  void RequestPermission();

  Delegate& delegate() { return delegate_; }
  bool started_updates_for_permission() const {
    return started_updates_for_permission_;
  }

 private:
  CLLocationManager location_manager_;
  Delegate delegate_;
  bool started_updates_for_permission_ = false;
};

}  // namespace device

#endif  // PLATFORM_MAC_SERVICES_DEVICE_GEOLOCATION_SYSTEM_GEOLOCATION_SOURCE_APPLE_H_
