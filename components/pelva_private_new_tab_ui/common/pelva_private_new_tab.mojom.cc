/*
 * Turns calls on the handler into messages and messages back into calls. The proxy writes each
 * argument at a fixed offset behind the struct header and gives the message to its sender. The
 * stub claims a record of the expected size, reads the same offsets and only then calls the
 * implementation. The query for the dismissed state needs a reply and so comes in through
 * AcceptWithResponder, the other calls through Accept. Sizes and offsets are shared by both
 * directions, so a change to them changes what each side writes and expects.
 */
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"

#include <utility>

#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace pelva_private_new_tab::mojom {

namespace {

using mojo::Message;
using mojo::MessageReceiver;
using mojo::internal::ClaimParameters;
using mojo::internal::MessageBuilder;
using mojo::internal::PipeEndpoint;
using mojo::internal::SendEmptyMessage;
using mojo::internal::SendEmptyMessageWithReply;
using mojo::internal::SendMessage;
using mojo::internal::ValidationContext;

// Sizes include the 8-byte header and are padded to a multiple of 8: one bool needs 8 + 1 bytes
// and takes 16; a string pointer and a bool need 8 + 8 + 1 and take 24.
constexpr uint32_t kEmptyParamsSize = 8;
constexpr uint32_t kOneFieldParamsSize = 16;
constexpr uint32_t kSearchParamsSize = 24;
constexpr size_t kFirstField = 8;
constexpr size_t kSecondField = 16;

}  // namespace

void PageHandler::Proxy_::SetPrivateTabPage(
    mojo::PendingRemote<PrivateTabPage> page) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  mojo::internal::WriteInterfaceEndpoint(&builder, params + kFirstField,
                                         page.PassEndpoint());
  SendMessage(sender_, kSetPrivateTabPage, std::move(builder));
}

void PageHandler::Proxy_::SetDisclaimerDismissed(bool dismissed) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  builder.data()[params + kFirstField] = dismissed ? 1 : 0;
  SendMessage(sender_, kSetDisclaimerDismissed, std::move(builder));
}

void PageHandler::Proxy_::GetDisclaimerDismissed(
    GetDisclaimerDismissedCallback callback) {
  // The callback travels inside the reply handler. If the reply's record cannot be claimed, the
  // handler returns false and the callback is destroyed without having run.
  SendEmptyMessageWithReply(
      sender_, kGetDisclaimerDismissed,
      base::BindOnce(
          [](GetDisclaimerDismissedCallback callback, Message* reply) {
            ValidationContext context(reply);
            if (!ClaimParameters(&context, kOneFieldParamsSize)) {
              return false;
            }
            std::move(callback).Run(context.ReadByte(kFirstField) & 1);
            return true;
          },
          std::move(callback)));
}

void PageHandler::Proxy_::SearchWithDefaultEngine(const std::string& query,
                                                  bool open_in_new_tab) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kSearchParamsSize);
  mojo::internal::WriteString(&builder, params + kFirstField, query);
  // `params` is an offset and data() is fetched anew, so the position still holds if writing the
  // query enlarged the buffer.
  builder.data()[params + kSecondField] = open_in_new_tab ? 1 : 0;
  SendMessage(sender_, kSearchWithDefaultEngine, std::move(builder));
}

// static
bool PageHandler::Stub_::Accept(PageHandler* impl, Message* message) {
  ValidationContext context(message);
  switch (message->name()) {
    case kSetPrivateTabPage: {
      PipeEndpoint page;
      // The claim comes first because the endpoint at offset 8 lies within the record only once
      // its 16 bytes are known to be there.
      if (!ClaimParameters(&context, kOneFieldParamsSize) ||
          !mojo::internal::ReadInterfaceEndpoint(&context, kFirstField,
                                                 /*required=*/true, &page)) {
        return false;
      }
      impl->SetPrivateTabPage(
          mojo::PendingRemote<PrivateTabPage>(std::move(page)));
      return true;
    }
    case kSetDisclaimerDismissed:
      if (!ClaimParameters(&context, kOneFieldParamsSize)) {
        return false;
      }
      impl->SetDisclaimerDismissed(context.ReadByte(kFirstField) & 1);
      return true;
    case kSearchWithDefaultEngine: {
      std::string query;
      if (!ClaimParameters(&context, kSearchParamsSize) ||
          !mojo::internal::ReadString(&context, kFirstField, &query)) {
        return false;
      }
      // Only bit 0 counts: a byte of 3 reads as true, a byte of 2 as false.
      impl->SearchWithDefaultEngine(query, context.ReadByte(kSecondField) & 1);
      return true;
    }
    // GetDisclaimerDismissed also ends here, since without a responder it could not be answered.
    default:
      return false;
  }
}

// static
bool PageHandler::Stub_::AcceptWithResponder(
    PageHandler* impl,
    Message* message,
    std::unique_ptr<MessageReceiver> responder) {
  ValidationContext context(message);
  if (message->name() != kGetDisclaimerDismissed ||
      !ClaimParameters(&context, kEmptyParamsSize)) {
    return false;
  }
  // The responder moves into the callback, so the implementation may answer after this method has
  // returned. True means that the request was well formed, not that a reply was sent.
  impl->GetDisclaimerDismissed(base::BindOnce(
      [](std::unique_ptr<MessageReceiver> responder, bool dismissed) {
        MessageBuilder builder;
        const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
        builder.data()[params + kFirstField] = dismissed ? 1 : 0;
        Message reply(kGetDisclaimerDismissed, builder.Take());
        (void)responder->Accept(&reply);
      },
      std::move(responder)));
  return true;
}

}  // namespace pelva_private_new_tab::mojom
