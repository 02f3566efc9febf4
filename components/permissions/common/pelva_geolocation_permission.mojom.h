// The interface "geolocation.mojom.PelvaGeolocationPermission", an
// associated interface of a render frame over which the renderer tells the
// browser whether the page's location requests want high accuracy, as the
// interface compiler would emit it. One method, SetHighAccuracyWanted
// (ordinal 0, no reply), whose message is:
//
//   offset  0  parameters: header {size 16, version 0}
//           8    packed booleans: bit 0 wanted; 7 bytes pad
//
// The receiving side accepts only that ordinal and a block that validates;
// anything else closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PERMISSIONS_COMMON_PELVA_GEOLOCATION_PERMISSION_MOJOM_H_
#define COMPONENTS_PERMISSIONS_COMMON_PELVA_GEOLOCATION_PERMISSION_MOJOM_H_

#include <stdint.h>

#include <optional>

#include "mojo/public/cpp/bindings/message.h"

namespace geolocation::mojom {

class PelvaGeolocationPermission {
 public:
  static constexpr char Name_[] = "geolocation.mojom.PelvaGeolocationPermission";
  static constexpr uint32_t kSetHighAccuracyWantedOrdinal = 0;
  class Proxy_;
  class Stub_;

  virtual ~PelvaGeolocationPermission() = default;
  virtual void SetHighAccuracyWanted(bool wanted) = 0;
};

class PelvaGeolocationPermission::Proxy_ : public PelvaGeolocationPermission {
 public:
  // `sender` outlives the proxy.
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void SetHighAccuracyWanted(bool wanted) override;

 private:
  mojo::MessageReceiver* const sender_;
};

class PelvaGeolocationPermission::Stub_ {
 public:
  // False for a message of another ordinal or a malformed block.
  static bool Accept(PelvaGeolocationPermission* impl, mojo::Message* message);
};

// The message SetHighAccuracyWanted sends.
mojo::Message SerializeSetHighAccuracyWanted(bool wanted);
// Nullopt for a message the receiving side refuses.
std::optional<bool> DeserializeSetHighAccuracyWanted(
    const mojo::Message& message);

}  // namespace geolocation::mojom

#endif  // COMPONENTS_PERMISSIONS_COMMON_PELVA_GEOLOCATION_PERMISSION_MOJOM_H_
