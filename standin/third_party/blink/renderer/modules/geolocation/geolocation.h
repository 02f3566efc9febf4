// A frame's geolocation object (the page's navigator.geolocation): the
// position requests and watches the page has open, and the frame's
// connection to the geolocation service, whose accuracy follows theirs.
//
//   blink::Geolocation geolocation(frame_interfaces, &service);
//   int id = geolocation.WatchPosition({.enable_high_accuracy = true});
//   geolocation.ClearWatch(id);
//
// Threading: the renderer's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_GEOLOCATION_GEOLOCATION_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_GEOLOCATION_GEOLOCATION_H_

#include <map>
#include <optional>

#include "base/functional/callback.h"

namespace blink {

class AssociatedInterfaceProvider;

struct PositionOptions {
  bool enable_high_accuracy = false;
};

// The geolocation service's end in the renderer.
class GeolocationService {
 public:
  virtual ~GeolocationService() = default;
  virtual void SetHighAccuracy(bool high_accuracy) = 0;
  // No request or watch is left: the connection closes.
  virtual void Disconnect() = 0;
};

class Geolocation {
 public:
  // The embedder's step, run with the frame's remote associated interfaces
  // just before the service hears a new accuracy. One per process.
  using HighAccuracyHook =
      base::RepeatingCallback<void(AssociatedInterfaceProvider*, bool)>;
  static void SetHighAccuracyHook(HighAccuracyHook hook);

  // Both outlive the object.
  Geolocation(AssociatedInterfaceProvider* frame_interfaces,
              GeolocationService* service);
  Geolocation(const Geolocation&) = delete;
  Geolocation& operator=(const Geolocation&) = delete;
  ~Geolocation();

  // Each returns the request's id; a one-shot request lasts until
  // OnPositionAnswered, a watch until ClearWatch.
  int GetCurrentPosition(const PositionOptions& options);
  int WatchPosition(const PositionOptions& options);
  void ClearWatch(int watch_id);
  // A one-shot request got its position or its error.
  void OnPositionAnswered(int request_id);

 private:
  // Recomputes the accuracy the open requests want and tells the service
  // (after the embedder) when it differs from the one in use.
  void UpdateGeolocationConnection();

  AssociatedInterfaceProvider* const frame_interfaces_;
  GeolocationService* const service_;
  int next_id_ = 1;
  std::map<int, bool> one_shots_;
  std::map<int, bool> watches_;
  // The accuracy in use on the open connection; none while closed.
  std::optional<bool> high_accuracy_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_GEOLOCATION_GEOLOCATION_H_
