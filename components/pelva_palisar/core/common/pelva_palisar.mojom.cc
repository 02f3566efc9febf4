#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"

#include <optional>
#include <utility>

#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace pelva_palisar::mojom {

namespace {

constexpr uint32_t kParamsSize = 16;
constexpr size_t kFieldOffset = 8;
constexpr uint8_t kEnabledBit = 1 << 0;

mojo::Message SendText16(uint32_t ordinal, const std::u16string& text) {
  mojo::internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  mojo::internal::WriteString16(&builder, params + kFieldOffset, text);
  return mojo::Message(ordinal, builder.Take());
}

// Both host messages carry the script's URL text.
std::optional<std::u16string> ReadText16Params(const mojo::Message& message) {
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  std::u16string text;
  if (!context.ClaimStruct(0, kParamsSize, &size) ||
      !mojo::internal::ReadString16(&context, kFieldOffset, &text)) {
    return std::nullopt;
  }
  return text;
}

std::optional<std::vector<std::string>> ReadSetScriptsAllowedOnceParams(
    const mojo::Message& message) {
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  std::vector<std::string> origins;
  if (!context.ClaimStruct(0, kParamsSize, &size) ||
      !mojo::internal::ReadStringArray(&context, kFieldOffset, &origins)) {
    return std::nullopt;
  }
  return origins;
}

std::optional<bool> ReadSetReduceLanguageParams(const mojo::Message& message) {
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  if (!context.ClaimStruct(0, kParamsSize, &size)) {
    return std::nullopt;
  }
  return (context.ReadByte(kFieldOffset) & kEnabledBit) != 0;
}

}  // namespace

void PelvaPalisarHost::Proxy_::OnJavaScriptBlocked(
    const std::u16string& details) {
  mojo::Message message = SendText16(kOnJavaScriptBlockedOrdinal, details);
  // A remote's sender takes every message.
  (void)sender_->Accept(&message);
}

void PelvaPalisarHost::Proxy_::OnJavaScriptAllowedOnce(
    const std::u16string& details) {
  mojo::Message message = SendText16(kOnJavaScriptAllowedOnceOrdinal, details);
  (void)sender_->Accept(&message);
}

// static
bool PelvaPalisarHost::Stub_::Accept(PelvaPalisarHost* impl,
                                     mojo::Message* message) {
  switch (message->name()) {
    case kOnJavaScriptBlockedOrdinal:
      if (std::optional<std::u16string> details = ReadText16Params(*message)) {
        impl->OnJavaScriptBlocked(*details);
        return true;
      }
      return false;
    case kOnJavaScriptAllowedOnceOrdinal:
      if (std::optional<std::u16string> details = ReadText16Params(*message)) {
        impl->OnJavaScriptAllowedOnce(*details);
        return true;
      }
      return false;
  }
  return false;
}

void PelvaPalisar::Proxy_::SetScriptsAllowedOnce(
    const std::vector<std::string>& origins) {
  mojo::internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  mojo::internal::WriteStringArray(&builder, params + kFieldOffset, origins);
  mojo::Message message(kSetScriptsAllowedOnceOrdinal, builder.Take());
  (void)sender_->Accept(&message);
}

void PelvaPalisar::Proxy_::SetReduceLanguage(bool enabled) {
  mojo::internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  builder.data()[params + kFieldOffset] = enabled ? kEnabledBit : 0;
  mojo::Message message(kSetReduceLanguageOrdinal, builder.Take());
  (void)sender_->Accept(&message);
}

// static
bool PelvaPalisar::Stub_::Accept(PelvaPalisar* impl, mojo::Message* message) {
  switch (message->name()) {
    case kSetScriptsAllowedOnceOrdinal:
      if (std::optional<std::vector<std::string>> origins =
              ReadSetScriptsAllowedOnceParams(*message)) {
        impl->SetScriptsAllowedOnce(*origins);
        return true;
      }
      return false;
    case kSetReduceLanguageOrdinal:
      if (std::optional<bool> enabled = ReadSetReduceLanguageParams(*message)) {
        impl->SetReduceLanguage(*enabled);
        return true;
      }
      return false;
  }
  return false;
}

bool ValidatePelvaPalisarHostMessage(const mojo::Message& message) {
  switch (message.name()) {
    case PelvaPalisarHost::kOnJavaScriptBlockedOrdinal:
    case PelvaPalisarHost::kOnJavaScriptAllowedOnceOrdinal:
      return ReadText16Params(message).has_value();
  }
  return false;
}

bool ValidatePelvaPalisarMessage(const mojo::Message& message) {
  switch (message.name()) {
    case PelvaPalisar::kSetScriptsAllowedOnceOrdinal:
      return ReadSetScriptsAllowedOnceParams(message).has_value();
    case PelvaPalisar::kSetReduceLanguageOrdinal:
      return ReadSetReduceLanguageParams(message).has_value();
  }
  return false;
}

}  // namespace pelva_palisar::mojom
