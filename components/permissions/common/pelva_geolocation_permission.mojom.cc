/*
 * Packs the single boolean of SetHighAccuracyWanted into a message and unpacks it at the other
 * end. Proxy_ serializes the value and hands the message to its sender; Stub_ deserializes it and
 * calls the implementation only if that succeeds.
 */
#include "components/permissions/common/pelva_geolocation_permission.mojom.h"

namespace geolocation::mojom {

namespace {

constexpr uint32_t kParamsSize = 16;
constexpr size_t kPackedBoolsOffset = 8;
constexpr uint8_t kWantedBit = 1 << 0;

}  // namespace

mojo::Message SerializeSetHighAccuracyWanted(bool wanted) {
  mojo::internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  builder.data()[params + kPackedBoolsOffset] = wanted ? kWantedBit : 0;
  return mojo::Message(
      PelvaGeolocationPermission::kSetHighAccuracyWantedOrdinal,
      builder.Take());
}

std::optional<bool> DeserializeSetHighAccuracyWanted(
    const mojo::Message& message) {
  if (message.name() !=
      PelvaGeolocationPermission::kSetHighAccuracyWantedOrdinal) {
    return std::nullopt;
  }
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  if (!context.ClaimStruct(0, kParamsSize, &size)) {
    return std::nullopt;
  }
  // The offset counts from the start of the payload, which is where the struct was claimed, and
  // the byte is read only after that claim succeeds. Bits other than bit 0 are ignored, so 3 reads
  // as true and 2 as false.
  return (context.ReadByte(kPackedBoolsOffset) & kWantedBit) != 0;
}

void PelvaGeolocationPermission::Proxy_::SetHighAccuracyWanted(bool wanted) {
  mojo::Message message = SerializeSetHighAccuracyWanted(wanted);
  // A remote's sender takes every message.
  (void)sender_->Accept(&message);
}

// static
bool PelvaGeolocationPermission::Stub_::Accept(
    PelvaGeolocationPermission* impl,
    mojo::Message* message) {
  std::optional<bool> wanted = DeserializeSetHighAccuracyWanted(*message);
  if (!wanted) {
    return false;
  }
  impl->SetHighAccuracyWanted(*wanted);
  return true;
}

}  // namespace geolocation::mojom
