/*
 * Merges the accuracy wishes of all open position requests into one setting for the service.
 * Adding or removing a request changes one of two id-keyed maps and then calls
 * UpdateGeolocationConnection, which speaks to the hook and the service only on a change. One
 * counter numbers both maps, so an id never names both a watch and a one-shot request.
 */
#include "third_party/blink/renderer/modules/geolocation/geolocation.h"

#include <utility>

#include "base/no_destructor.h"

namespace blink {

namespace {

Geolocation::HighAccuracyHook& Hook() {
  static base::NoDestructor<Geolocation::HighAccuracyHook> hook;
  return *hook;
}

bool AnyWantsHighAccuracy(const std::map<int, bool>& requests) {
  for (const auto& [id, high_accuracy] : requests) {
    if (high_accuracy) {
      return true;
    }
  }
  return false;
}

}  // namespace

// static
void Geolocation::SetHighAccuracyHook(HighAccuracyHook hook) {
  Hook() = std::move(hook);
}

Geolocation::Geolocation(AssociatedInterfaceProvider* frame_interfaces,
                         GeolocationService* service)
    : frame_interfaces_(frame_interfaces), service_(service) {}

Geolocation::~Geolocation() = default;

int Geolocation::GetCurrentPosition(const PositionOptions& options) {
  const int id = next_id_++;
  one_shots_[id] = options.enable_high_accuracy;
  UpdateGeolocationConnection();
  return id;
}

int Geolocation::WatchPosition(const PositionOptions& options) {
  const int id = next_id_++;
  watches_[id] = options.enable_high_accuracy;
  UpdateGeolocationConnection();
  return id;
}

void Geolocation::ClearWatch(int watch_id) {
  if (watches_.erase(watch_id)) {
    UpdateGeolocationConnection();
  }
}

void Geolocation::OnPositionAnswered(int request_id) {
  if (one_shots_.erase(request_id)) {
    UpdateGeolocationConnection();
  }
}

void Geolocation::UpdateGeolocationConnection() {
  if (one_shots_.empty() && watches_.empty()) {
    // This tests whether a value is present, not whether it is true, so a low-accuracy connection
    // is disconnected too, and only once.
    if (high_accuracy_) {
      high_accuracy_.reset();
      service_->Disconnect();
    }
    return;
  }
  const bool wanted =
      AnyWantsHighAccuracy(one_shots_) || AnyWantsHighAccuracy(watches_);
  // An empty optional equals neither true nor false, so the first request is always announced.
  // With a low-accuracy watch open, adding a high-accuracy one-shot sends true, and answering it
  // sends false again.
  if (high_accuracy_ == wanted) {
    return;
  }
  high_accuracy_ = wanted;
  if (Hook()) {
    Hook().Run(frame_interfaces_, wanted);
  }
  service_->SetHighAccuracy(wanted);
}

}  // namespace blink
