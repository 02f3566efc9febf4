// The push-messaging driver of a profile. The embedder's enabled hook tells
// it whether the channel may be used; this driver, as the desktop one,
// keeps no state for it.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_GCM_DRIVER_GCM_DRIVER_H_
#define STANDIN_COMPONENTS_GCM_DRIVER_GCM_DRIVER_H_

namespace gcm {

class GCMDriver {
 public:
  GCMDriver() = default;
  GCMDriver(const GCMDriver&) = delete;
  GCMDriver& operator=(const GCMDriver&) = delete;
  virtual ~GCMDriver() = default;

  // Does nothing here; a driver that honours the choice overrides it.
  virtual void SetEnabled(bool enabled) {}
};

}  // namespace gcm

#endif  // STANDIN_COMPONENTS_GCM_DRIVER_GCM_DRIVER_H_
