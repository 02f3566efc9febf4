/*
 * Writes the renderer settings into a message and reads them back. The proxy serializes and sends;
 * the stub deserializes and calls the implementation only if that succeeded. Absent settings are a
 * valid message and reach the implementation as null, whereas a malformed message never reaches
 * it.
 */
#include "components/pelva_renderer_configuration/common/pelva_renderer_configuration.mojom.h"

#include <utility>

namespace pelva::mojom {

namespace {

constexpr uint32_t kParamsSize = 16;
constexpr uint32_t kSettingsSize = 16;
constexpr size_t kSettingsPointerOffset = 8;
constexpr size_t kPackedBoolsOffset = 8;
constexpr uint8_t kDeAmpBit = 1 << 0;
constexpr uint8_t kWidevineBit = 1 << 1;

}  // namespace

mojo::Message SerializeApplySettings(const RendererSettings* settings) {
  mojo::internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  // With null settings no record is allocated and the pointer stays 0, which the reader takes as
  // absent.
  if (settings) {
    const size_t record = builder.AllocateStruct(kSettingsSize);
    builder.SetPointer(params + kSettingsPointerOffset, record);
    // The record follows the 16-byte parameters, so this is byte 24 of the payload. Widevine alone
    // gives 2, both settings give 3.
    builder.data()[record + kPackedBoolsOffset] =
        (settings->de_amp ? kDeAmpBit : 0) |
        (settings->widevine ? kWidevineBit : 0);
  }
  return mojo::Message(PelvaRendererConfiguration::kApplySettingsOrdinal,
                       builder.Take());
}

std::optional<RendererSettingsPtr> DeserializeApplySettings(
    const mojo::Message& message) {
  if (message.name() != PelvaRendererConfiguration::kApplySettingsOrdinal) {
    return std::nullopt;
  }
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  size_t record = 0;
  if (!context.ClaimStruct(0, kParamsSize, &size) ||
      !context.ReadPointer(kSettingsPointerOffset, &record)) {
    return std::nullopt;
  }
  // An engaged optional that holds null: the message is good but carries no settings. Nullopt here
  // would make the stub refuse it.
  if (record == 0) {
    return RendererSettingsPtr();
  }
  // The pointer comes from the message, so the record it leads to is claimed before its byte is
  // read.
  if (!context.ClaimStruct(record, kSettingsSize, &size)) {
    return std::nullopt;
  }
  const uint8_t bits = context.ReadByte(record + kPackedBoolsOffset);
  auto settings = std::make_unique<RendererSettings>();
  settings->de_amp = bits & kDeAmpBit;
  settings->widevine = bits & kWidevineBit;
  return settings;
}

void PelvaRendererConfiguration::Proxy_::ApplySettings(
    RendererSettingsPtr settings) {
  mojo::Message message = SerializeApplySettings(settings.get());
  // A remote's sender takes every message.
  (void)sender_->Accept(&message);
}

// static
bool PelvaRendererConfiguration::Stub_::Accept(
    PelvaRendererConfiguration* impl,
    mojo::Message* message) {
  std::optional<RendererSettingsPtr> settings =
      DeserializeApplySettings(*message);
  if (!settings) {
    return false;
  }
  impl->ApplySettings(std::move(*settings));
  return true;
}

}  // namespace pelva::mojom
