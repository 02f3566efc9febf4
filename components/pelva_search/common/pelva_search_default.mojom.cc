/*
 * Turns the calls of the interface into messages and back. The proxy sends a name with an empty
 * block and, for the question, hands over an AnswerReader that decodes the reply; the stub checks
 * name and block before it calls the implementation. Both directions share the sizes and offsets
 * below, so writer and reader have to change together.
 */
#include "components/pelva_search/common/pelva_search_default.mojom.h"

#include <utility>

#include "base/functional/bind.h"

namespace pelva_search::mojom {

namespace {

using mojo::Message;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

// A block without fields still has its 8-byte header. The answer puts one byte of flags behind it,
// and 8 + 1 is padded up to the next multiple of 8, which gives 16.
constexpr uint32_t kEmptyParamsSize = 8;
constexpr uint32_t kAnswerParamsSize = 16;
constexpr size_t kAnswerOffset = 8;
constexpr uint8_t kAnswerBit = 1 << 0;

Message EmptyMessage(uint32_t name) {
  MessageBuilder builder;
  builder.AllocateStruct(kEmptyParamsSize);
  return Message(name, builder.Take());
}

bool HasEmptyParams(const Message& message) {
  ValidationContext context(message.payload());
  uint32_t size = 0;
  return context.ClaimStruct(0, kEmptyParamsSize, &size);
}

// The reply's answer; a reply that does not validate closes the pipe.
class AnswerReader : public mojo::MessageReceiver {
 public:
  explicit AnswerReader(
      PelvaSearchDefault::GetCanSetDefaultSearchProviderCallback callback)
      : callback_(std::move(callback)) {}
  bool Accept(Message* message) override {
    // On either refusal below the callback is not run; it is destroyed with the reader.
    if (message->name() !=
        PelvaSearchDefault::kGetCanSetDefaultSearchProviderName) {
      return false;
    }
    ValidationContext context(message->payload());
    uint32_t size = 0;
    if (!context.ClaimStruct(0, kAnswerParamsSize, &size)) {
      return false;
    }
    // Only bit 0 counts: a byte of 0x03 reads as true, 0x02 as false. Running the callback
    // consumes it, so a reader serves one reply.
    std::move(callback_).Run((context.ReadByte(kAnswerOffset) & kAnswerBit) !=
                             0);
    return true;
  }

 private:
  PelvaSearchDefault::GetCanSetDefaultSearchProviderCallback callback_;
};

}  // namespace

void PelvaSearchDefault::Proxy_::GetCanSetDefaultSearchProvider(
    GetCanSetDefaultSearchProviderCallback callback) {
  Message message = EmptyMessage(kGetCanSetDefaultSearchProviderName);
  (void)sender_->AcceptWithResponder(
      &message, std::make_unique<AnswerReader>(std::move(callback)));
}

void PelvaSearchDefault::Proxy_::SetIsDefaultSearchProvider() {
  Message message = EmptyMessage(kSetIsDefaultSearchProviderName);
  (void)sender_->Accept(&message);
}

// static
bool PelvaSearchDefault::Stub_::Accept(PelvaSearchDefault* impl,
                                       Message* message) {
  if (message->name() != kSetIsDefaultSearchProviderName ||
      !HasEmptyParams(*message)) {
    return false;
  }
  impl->SetIsDefaultSearchProvider();
  return true;
}

// static
bool PelvaSearchDefault::Stub_::AcceptWithResponder(
    PelvaSearchDefault* impl,
    Message* message,
    std::unique_ptr<mojo::MessageReceiver> responder) {
  if (message->name() != kGetCanSetDefaultSearchProviderName ||
      !HasEmptyParams(*message)) {
    return false;
  }
  // The callback owns the responder, so the implementation may answer after this method has
  // returned.
  impl->GetCanSetDefaultSearchProvider(base::BindOnce(
      [](std::unique_ptr<mojo::MessageReceiver> responder, bool can_set) {
        MessageBuilder builder;
        const size_t params = builder.AllocateStruct(kAnswerParamsSize);
        // `params` is the block's offset in the buffer, so the flag goes to byte 8 of the block,
        // not of the buffer.
        builder.data()[params + kAnswerOffset] = can_set ? kAnswerBit : 0;
        Message reply(kGetCanSetDefaultSearchProviderName, builder.Take());
        (void)responder->Accept(&reply);
      },
      std::move(responder)));
  return true;
}

}  // namespace pelva_search::mojom
