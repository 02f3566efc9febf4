/*
 * Turns a call without parameters into a message and back. The proxy serializes and sends it; the
 * stub checks the message's name and block, and only then calls the implementation.
 */
#include "components/pelva_drm/common/pelva_drm.mojom.h"

namespace pelva_drm::mojom {

namespace {

constexpr uint32_t kParamsSize = 8;

}  // namespace

mojo::Message SerializeNotifyWidevineRequest() {
  mojo::internal::MessageBuilder builder;
  builder.AllocateStruct(kParamsSize);
  return mojo::Message(PelvaDRM::kNotifyWidevineRequestName, builder.Take());
}

bool ValidateNotifyWidevineRequest(const mojo::Message& message) {
  if (message.name() != PelvaDRM::kNotifyWidevineRequestName) {
    return false;
  }
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  // kParamsSize is a minimum: a 16-byte block of version 1 passes too. The size found is ignored,
  // as there are no fields to read.
  return context.ClaimStruct(0, kParamsSize, &size);
}

void PelvaDRM::Proxy_::NotifyWidevineRequest() {
  mojo::Message message = SerializeNotifyWidevineRequest();
  // A remote's sender takes every message.
  (void)sender_->Accept(&message);
}

// static
bool PelvaDRM::Stub_::Accept(PelvaDRM* impl, mojo::Message* message) {
  if (!ValidateNotifyWidevineRequest(*message)) {
    return false;
  }
  impl->NotifyWidevineRequest();
  return true;
}

}  // namespace pelva_drm::mojom
