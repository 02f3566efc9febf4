/*
 * Carries the cosmetic-filter calls between processes. The proxy packs arguments into a parameter
 * block and sends it with a reader for the reply; the stub validates the block, calls the
 * implementation and gives it a callback that packs the answer. Both ends share the offsets below
 * and the message names, so a layout change has to be made in the writing and the reading code
 * together. The blocking form bypasses this packing and hands the call over as a member pointer
 * with its arguments.
 */
#include "components/cosmetic_filters/common/cosmetic_filters.mojom.h"

#include <utility>

#include "base/functional/bind.h"
#include "mojo/public/cpp/base/values_serialization.h"
#include "base/check.h"
#include "base/notreached.h"
#include "base/memory/scoped_refptr.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/sync_call.h"

namespace cosmetic_filters::mojom {

namespace {

using mojo::Message;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

// A block starts with an 8-byte header followed by 8-byte slots. Parameters have two slots, 8 + 8
// + 8 = 24, and replies have one, 8 + 8 = 16. Text, arrays and dictionaries lie outside the block,
// with the slot referring to them.
constexpr uint32_t kParamsSize = 24;
constexpr size_t kFirstField = 8;
constexpr size_t kSecondField = 16;
constexpr uint8_t kAggressiveBit = 1 << 0;
constexpr uint32_t kReplySize = 16;

// Has to succeed before a field is read. The block is claimed at offset 0 of the payload, which is
// why the readers pass the field offsets as they are while the writers add the block's position.
bool ClaimParams(ValidationContext* context, uint32_t size) {
  uint32_t claimed = 0;
  return context->ClaimStruct(0, size, &claimed);
}

// Runs `read` on the reply of `name`; a reply that does not validate closes
// the pipe.
class ReplyReader : public mojo::MessageReceiver {
 public:
  using Read = base::OnceCallback<bool(ValidationContext*)>;
  ReplyReader(uint32_t name, Read read) : name_(name), read_(std::move(read)) {}
  bool Accept(Message* message) override {
    ValidationContext context(message->payload());
    // The checks run in this order so that the reader callback is used up only for a reply with
    // the right name and block size. After a failure the caller's callback has not been run.
    return message->name() == name_ && ClaimParams(&context, kReplySize) &&
           std::move(read_).Run(&context);
  }

 private:
  const uint32_t name_;
  Read read_;
};

void SendWithReply(mojo::MessageReceiverWithResponder* sender,
                   uint32_t name,
                   MessageBuilder builder,
                   ReplyReader::Read read) {
  // The message and its reader get the same name, so an answer meant for the other method is
  // refused.
  Message message(name, builder.Take());
  (void)sender->AcceptWithResponder(
      &message, std::make_unique<ReplyReader>(name, std::move(read)));
}

}  // namespace

void CosmeticFiltersResources::Proxy_::HiddenClassIdSelectors(
    const std::string& input,
    const std::vector<std::string>& exceptions,
    HiddenClassIdSelectorsCallback callback) {
  MessageBuilder builder;
  // An offset into the payload and not a pointer, so it stays usable while the strings below are
  // appended.
  const size_t params = builder.AllocateStruct(kParamsSize);
  mojo::internal::WriteString(&builder, params + kFirstField, input);
  mojo::internal::WriteStringArray(&builder, params + kSecondField,
                                   exceptions);
  SendWithReply(sender_, kHiddenClassIdSelectors, std::move(builder),
                base::BindOnce(
                    [](HiddenClassIdSelectorsCallback callback,
                       ValidationContext* context) {
                      base::Value::Dict result;
                      // The caller's callback runs only once the whole dictionary has been read;
                      // returning false leaves it unrun and rejects the reply.
                      if (!mojo::internal::ReadDict(context, kFirstField,
                                                    &result)) {
                        return false;
                      }
                      std::move(callback).Run(std::move(result));
                      return true;
                    },
                    std::move(callback)));
}

void CosmeticFiltersResources::Proxy_::UrlCosmeticResources(
    const std::string& url,
    bool aggressive_blocking,
    UrlCosmeticResourcesCallback callback) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  // The flag takes bit 0 of the second slot's first byte and is written in place, with nothing
  // stored outside the block.
  builder.data()[params + kSecondField] =
      aggressive_blocking ? kAggressiveBit : 0;
  mojo::internal::WriteString(&builder, params + kFirstField, url);
  SendWithReply(sender_, kUrlCosmeticResources, std::move(builder),
                base::BindOnce(
                    [](UrlCosmeticResourcesCallback callback,
                       ValidationContext* context) {
                      base::Value resources;
                      if (!mojo::internal::ReadValue(context, kFirstField,
                                                     &resources)) {
                        return false;
                      }
                      std::move(callback).Run(std::move(resources));
                      return true;
                    },
                    std::move(callback)));
}

// Has a body instead of being pure so that receiving classes such as CosmeticFiltersResourcesImpl
// need not define it. It must not be called on them.
bool CosmeticFiltersResources::UrlCosmeticResources(const std::string& url,
                                                    bool aggressive_blocking,
                                                    base::Value* out_resources) {
  NOTREACHED();
}

bool CosmeticFiltersResources::Proxy_::UrlCosmeticResources(
    const std::string& url,
    bool aggressive_blocking,
    base::Value* out_resources) {
  using Reply = mojo::internal::SyncReply<base::Value>;
  using Finisher = mojo::internal::SyncReplyFinisher<base::Value>;
  // Shared by reference count, because both the waiting caller and the callback on the receiver's
  // side need it. The Finisher is bound into the callback and therefore destroyed with it, whether
  // or not the callback ran.
  auto reply = base::MakeRefCounted<Reply>();
  UrlCosmeticResourcesCallback callback = base::BindOnce(
      [](Finisher finisher, base::Value resources) {
        finisher.reply()->Set(std::move(resources));
      },
      Finisher(reply));
  // Two overloads share this name; the pointer's type picks the one that takes a callback.
  void (CosmeticFiltersResources::*async_form)(
      const std::string&, bool, UrlCosmeticResourcesCallback) =
      &CosmeticFiltersResources::UrlCosmeticResources;
  mojo::internal::SendCall(sender_, async_form, url, aggressive_blocking,
                           std::move(callback));
  // The calling sequence blocks here until the outcome is known. The return value tells an answer
  // from none, so callers should check it before using the output.
  return reply->Wait(out_resources);
}

// static
bool CosmeticFiltersResources::Stub_::Accept(CosmeticFiltersResources* impl,
                                             Message* message) {
  return mojo::internal::CallStub<CosmeticFiltersResources>::Accept(impl,
                                                                    message);
}

// static
bool CosmeticFiltersResources::Stub_::AcceptWithResponder(
    CosmeticFiltersResources* impl,
    Message* message,
    std::unique_ptr<mojo::MessageReceiver> responder) {
  ValidationContext context(message->payload());
  // Both methods have parameter blocks of the same size, so one claim before the switch serves
  // both.
  if (!ClaimParams(&context, kParamsSize)) {
    return false;
  }
  switch (message->name()) {
    case kHiddenClassIdSelectors: {
      std::string input;
      std::vector<std::string> exceptions;
      // Fields are read in the order the proxy writes them. If either fails, the message is
      // refused before the implementation is called.
      if (!mojo::internal::ReadString(&context, kFirstField, &input) ||
          !mojo::internal::ReadStringArray(&context, kSecondField,
                                           &exceptions)) {
        return false;
      }
      // The responder moves into the callback, so the implementation may answer now or later.
      impl->HiddenClassIdSelectors(
          input, exceptions,
          base::BindOnce(
              [](std::unique_ptr<mojo::MessageReceiver> responder,
                 base::Value::Dict result) {
                MessageBuilder builder;
                const size_t params = builder.AllocateStruct(kReplySize);
                mojo::internal::WriteDict(&builder, params + kFirstField,
                                          result);
                // The reply repeats the request's name, which the reader on the other side checks.
                Message reply(kHiddenClassIdSelectors, builder.Take());
                (void)responder->Accept(&reply);
              },
              std::move(responder)));
      // True means that the message was accepted, not that it has been answered.
      return true;
    }
    case kUrlCosmeticResources: {
      std::string url;
      if (!mojo::internal::ReadString(&context, kFirstField, &url)) {
        return false;
      }
      // Only bit 0 counts and the others are ignored: a byte of 0 or 2 gives false, 1 or 3 gives
      // true.
      const bool aggressive_blocking =
          (context.ReadByte(kSecondField) & kAggressiveBit) != 0;
      impl->UrlCosmeticResources(
          url, aggressive_blocking,
          base::BindOnce(
              [](std::unique_ptr<mojo::MessageReceiver> responder,
                 base::Value resources) {
                MessageBuilder builder;
                const size_t params = builder.AllocateStruct(kReplySize);
                mojo::internal::WriteValue(&builder, params + kFirstField,
                                           resources);
                Message reply(kUrlCosmeticResources, builder.Take());
                (void)responder->Accept(&reply);
              },
              std::move(responder)));
      return true;
    }
    // An unknown name is refused even though its block had the expected size.
    default:
      return false;
  }
}

}  // namespace cosmetic_filters::mojom
