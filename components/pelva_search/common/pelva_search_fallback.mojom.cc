/*
 * Carries one call with four strings, a flag and a number to the implementation, and one string
 * back. The proxy fills a fixed block and appends the strings to it; the stub validates block and
 * strings, calls the implementation, and gives it a callback that builds the reply for the
 * ResponseReader waiting at the sender. The offsets below are used by both the writing and the
 * reading code, so they have to stay in step.
 */
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"

#include <utility>

#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace pelva_search::mojom {

namespace {

using mojo::Message;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

// The 8-byte header and four 8-byte string pointers fill bytes 0 to 39. The flags take byte 40,
// and the page index starts at 44 to keep its 4-byte alignment, so the block ends at 48.
constexpr uint32_t kParamsSize = 48;
constexpr size_t kQueryOffset = 8;
constexpr size_t kLanguageOffset = 16;
constexpr size_t kCountryOffset = 24;
constexpr size_t kGeoOffset = 32;
constexpr size_t kSafeSearchOffset = 40;
constexpr uint8_t kSafeSearchBit = 1 << 0;
constexpr size_t kPageIndexOffset = 44;
constexpr uint32_t kReplySize = 16;
constexpr size_t kResponseOffset = 8;

// The reply's text; a reply that does not validate closes the pipe.
class ResponseReader : public mojo::MessageReceiver {
 public:
  explicit ResponseReader(
      PelvaSearchFallback::FetchBackupResultsCallback callback)
      : callback_(std::move(callback)) {}
  bool Accept(Message* message) override {
    if (message->name() != PelvaSearchFallback::kFetchBackupResultsName) {
      return false;
    }
    ValidationContext context(message->payload());
    uint32_t size = 0;
    std::string response;
    // The block is claimed first because the string's pointer lies inside it; if the claim fails,
    // the pointer is not read. The callback runs only after both steps succeed.
    if (!context.ClaimStruct(0, kReplySize, &size) ||
        !mojo::internal::ReadString(&context, kResponseOffset, &response)) {
      return false;
    }
    std::move(callback_).Run(response);
    return true;
  }

 private:
  PelvaSearchFallback::FetchBackupResultsCallback callback_;
};

}  // namespace

void PelvaSearchFallback::Proxy_::FetchBackupResults(
    const std::string& query,
    const std::string& language,
    const std::string& country,
    const std::string& geo,
    bool safe_search,
    int32_t page_index,
    FetchBackupResultsCallback callback) {
  MessageBuilder builder;
  // `params` is an offset and not a pointer, so it still holds if the buffer moves while strings
  // are added.
  const size_t params = builder.AllocateStruct(kParamsSize);
  builder.data()[params + kSafeSearchOffset] = safe_search ? kSafeSearchBit : 0;
  // The sign survives the unsigned field: -1 travels as 0xFFFFFFFF and the stub's cast turns it
  // back into -1.
  builder.WriteUint32(params + kPageIndexOffset,
                      static_cast<uint32_t>(page_index));
  mojo::internal::WriteString(&builder, params + kQueryOffset, query);
  mojo::internal::WriteString(&builder, params + kLanguageOffset, language);
  mojo::internal::WriteString(&builder, params + kCountryOffset, country);
  mojo::internal::WriteString(&builder, params + kGeoOffset, geo);
  Message message(kFetchBackupResultsName, builder.Take());
  (void)sender_->AcceptWithResponder(
      &message, std::make_unique<ResponseReader>(std::move(callback)));
}

// static
bool PelvaSearchFallback::Stub_::Accept(PelvaSearchFallback* impl,
                                        Message* message) {
  // The interface's one method has a reply, so a message that comes without a responder is refused
  // whatever its name.
  return false;
}

// static
bool PelvaSearchFallback::Stub_::AcceptWithResponder(
    PelvaSearchFallback* impl,
    Message* message,
    std::unique_ptr<mojo::MessageReceiver> responder) {
  if (message->name() != kFetchBackupResultsName) {
    return false;
  }
  ValidationContext context(message->payload());
  uint32_t size = 0;
  std::string query, language, country, geo;
  // The strings are read in the order in which the proxy writes them, and the first failure ends
  // the chain. The implementation therefore sees either all four strings or no call.
  if (!context.ClaimStruct(0, kParamsSize, &size) ||
      !mojo::internal::ReadString(&context, kQueryOffset, &query) ||
      !mojo::internal::ReadString(&context, kLanguageOffset, &language) ||
      !mojo::internal::ReadString(&context, kCountryOffset, &country) ||
      !mojo::internal::ReadString(&context, kGeoOffset, &geo)) {
    return false;
  }
  // These two fields lie inside the block claimed above, so they need no check of their own. Bits
  // of the flag byte other than bit 0 are ignored.
  const bool safe_search =
      (context.ReadByte(kSafeSearchOffset) & kSafeSearchBit) != 0;
  const int32_t page_index =
      static_cast<int32_t>(context.ReadUint32(kPageIndexOffset));
  // The responder moves into the callback, which lets the implementation reply later, for example
  // once a fetch has finished.
  impl->FetchBackupResults(
      query, language, country, geo, safe_search, page_index,
      base::BindOnce(
          [](std::unique_ptr<mojo::MessageReceiver> responder,
             const std::string& response) {
            MessageBuilder builder;
            const size_t params = builder.AllocateStruct(kReplySize);
            mojo::internal::WriteString(&builder, params + kResponseOffset,
                                        response);
            Message reply(kFetchBackupResultsName, builder.Take());
            (void)responder->Accept(&reply);
          },
          std::move(responder)));
  return true;
}

}  // namespace pelva_search::mojom
