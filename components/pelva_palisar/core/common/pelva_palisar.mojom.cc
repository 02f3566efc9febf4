/*
 * Turns method calls into Mojo messages and messages back into calls, for the script and language
 * interfaces first and for the panel page's interfaces after them. A Proxy_ writes the arguments
 * into a parameter struct at fixed offsets and hands the message to its sender. The matching Stub_
 * picks the method by message name, validates and reads the parameters, and calls the
 * implementation after that has succeeded; false means the message was refused. Queries travel
 * with a responder or a reply callback that carries the answer back. Writers and readers share no
 * schema, so their offsets, sizes and bit positions must change together.
 */
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"

#include <array>
#include <optional>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "url/url_constants.h"

namespace pelva_palisar::mojom {

namespace {

// Eight bytes of struct header and one 8-byte slot at kFieldOffset make 16. The slot holds a
// pointer for text and string arrays, or a single flag byte for SetReduceLanguage.
constexpr uint32_t kParamsSize = 16;
constexpr size_t kFieldOffset = 8;
constexpr uint8_t kReduceLanguageBit = 1 << 0;

// Builds the message and returns it; the calling proxy method does the sending. The struct has to
// be allocated before the text, because the text's pointer is written into the struct's slot.
mojo::Message SendText16(uint32_t ordinal, const std::u16string& text) {
  mojo::internal::MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kParamsSize);
  mojo::internal::WriteString16(&builder, params + kFieldOffset, text);
  return mojo::Message(ordinal, builder.Take());
}

// Both host messages carry the script's URL text.
std::optional<std::u16string> ReadText16Params(const mojo::Message& message) {
  // The context is local, so the same message can be parsed afresh by the validator and again by
  // the stub. The struct is claimed before its slot is read, and the || stops at the first
  // failure.
  mojo::internal::ValidationContext context(message.payload());
  uint32_t size = 0;
  std::u16string text;
  if (!context.ClaimStruct(0, kParamsSize, &size) ||
      !mojo::internal::ReadString16(&context, kFieldOffset, &text)) {
    return std::nullopt;
  }
  return text;
}

// Gives nullopt for malformed parameters. An array without elements that reads correctly gives an
// engaged optional with an empty vector, so callers can tell the two apart.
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
  // Bit 0 alone decides: a byte of 1 or 3 reads as true, 0 or 2 as false. The other bits are
  // ignored instead of being rejected.
  return (context.ReadByte(kFieldOffset) & kReduceLanguageBit) != 0;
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
      // The condition tests whether the parameters could be read, not whether the text has
      // characters, so an empty string still reaches the implementation.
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
  // A name that matches no case is refused without touching the implementation.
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
  // The flag goes straight into the first byte of the slot; ReadSetReduceLanguageParams tests the
  // same bit.
  builder.data()[params + kFieldOffset] = enabled ? kReduceLanguageBit : 0;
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

// Runs the readers that the stub uses and discards the value, so the two accept the same
// parameters by construction. A new host message needs a case here as well as in Stub_::Accept, or
// it is refused in one of them.
bool ValidatePelvaPalisarHostMessage(const mojo::Message& message) {
  switch (message.name()) {
    case PelvaPalisarHost::kOnJavaScriptBlockedOrdinal:
    case PelvaPalisarHost::kOnJavaScriptAllowedOnceOrdinal:
      return ReadText16Params(message).has_value();
  }
  return false;
}

// The counterpart for the other direction. The case must name the reader that fits the message,
// since both messages have parameters of the same size and a wrong pairing would interpret a flag
// byte as a pointer or the reverse.
bool ValidatePelvaPalisarMessage(const mojo::Message& message) {
  switch (message.name()) {
    case PelvaPalisar::kSetScriptsAllowedOnceOrdinal:
      return ReadSetScriptsAllowedOnceParams(message).has_value();
    case PelvaPalisar::kSetReduceLanguageOrdinal:
      return ReadSetReduceLanguageParams(message).has_value();
  }
  return false;
}

// --- The panel page.


// The panel's records and interfaces.

namespace {

using mojo::Message;
using mojo::MessageReceiver;
using mojo::internal::ClaimPointedStruct;
using mojo::internal::kArrayHeaderSize;
using mojo::internal::kPointerSize;
using mojo::internal::MessageBuilder;
using mojo::internal::PipeEndpoint;
using mojo::internal::SendEmptyMessage;
using mojo::internal::SendEmptyMessageWithReply;
using mojo::internal::SendMessage;
using mojo::internal::ValidationContext;

// Eight bytes are the struct header alone, for messages without arguments. Sixteen add one 8-byte
// slot, which holds a pointer, a bool, a 4-byte mode, or one or two 4-byte handles.
constexpr uint32_t kEmptyParamsSize = 8;
constexpr uint32_t kOneFieldParamsSize = 16;
constexpr size_t kFirstField = 8;

void SendBool(mojo::MessageReceiverWithResponder* sender,
              uint32_t name,
              bool value) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  builder.data()[params + kFirstField] = value ? 1 : 0;
  SendMessage(sender, name, std::move(builder));
}

// Modes travel as 32-bit numbers with no type mark, so the message name is what tells the receiver
// which enum to check against.
template <typename Mode>
void SendMode(mojo::MessageReceiverWithResponder* sender,
              uint32_t name,
              Mode mode) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  builder.WriteUint32(params + kFirstField, static_cast<uint32_t>(mode));
  SendMessage(sender, name, std::move(builder));
}

bool ClaimParams(ValidationContext* context, uint32_t size) {
  return mojo::internal::ClaimParameters(context, size);
}

// Accepts the numbers from 0 to Mode::kMaxValue, which relies on the enum having no gaps. The
// signed cast makes 0xFFFFFFFF read as -1, caught by the lower bound. On failure `out` keeps its
// old value.
template <typename Mode>
bool ReadMode(const ValidationContext& context, size_t offset, Mode* out) {
  const int32_t value = static_cast<int32_t>(context.ReadUint32(offset));
  if (value < 0 || value > static_cast<int32_t>(Mode::kMaxValue)) {
    return false;
  }
  *out = static_cast<Mode>(value);
  return true;
}

// Runs `method` with the mode of the first field when it validates.
template <typename Mode>
bool CallWithMode(const ValidationContext& context,
                  DataHandler* impl,
                  void (DataHandler::*method)(Mode)) {
  // Mode is deduced from the method pointer, so the range check follows the method's own parameter
  // type. The variable has no value until ReadMode succeeds, hence the early return.
  Mode mode;
  if (!ReadMode(context, kFirstField, &mode)) {
    return false;
  }
  (impl->*method)(mode);
  return true;
}

using mojo::internal::ReadURL;
using mojo::internal::WriteURL;

// Arrays of pointers, each element written or read by the given step.
template <typename T, typename Write>
void WriteArray(MessageBuilder* builder,
                size_t pointer_offset,
                const std::vector<T>& items,
                Write write) {
  // The array block comes first, with one pointer slot per item, and the items are written after
  // it. Item 2 has its slot at array + kArrayHeaderSize + 2 * kPointerSize. An empty vector still
  // gets an array and a pointer, which matters because ReadArray refuses a null one.
  const size_t array = builder->AllocateArray(
      kPointerSize, static_cast<uint32_t>(items.size()));
  builder->SetPointer(pointer_offset, array);
  for (size_t i = 0; i < items.size(); ++i) {
    write(builder, array + kArrayHeaderSize + kPointerSize * i, items[i]);
  }
}

// Reads what WriteArray wrote, with `read` called once per pointer slot until one fails. The
// result is assembled in a local vector, so a bad element leaves `out` as it was.
template <typename T, typename Read>
bool ReadArray(ValidationContext* context,
               size_t pointer_offset,
               std::vector<T>* out,
               Read read) {
  size_t array = 0;
  uint32_t count = 0;
  // A null pointer can be read successfully and shows up as offset 0, so it needs its own test
  // before the array is claimed.
  if (!context->ReadPointer(pointer_offset, &array) || array == 0 ||
      !context->ClaimArray(array, kPointerSize, &count)) {
    return false;
  }
  // Sized after ClaimArray has accepted the array, because `count` comes from the message. The
  // elements are default-constructed here and filled in place.
  std::vector<T> items(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (!read(context, array + kArrayHeaderSize + kPointerSize * i,
              &items[i])) {
      return false;
    }
  }
  *out = std::move(items);
  return true;
}

// Byte offsets inside the record, counted from its start with the 8-byte header included. The
// count takes 16 to 19 and the flags byte is at 20, leaving three unused bytes before the favicon
// pointer at 24. The five list pointers sit at 32, 40, 48, 56 and 64, so the record runs to 72.
constexpr size_t kInfoHost = 8;
constexpr size_t kInfoCount = 16;
constexpr size_t kInfoFlags = 20;
constexpr size_t kInfoFavicon = 24;
constexpr size_t kInfoLists = 32;
constexpr uint8_t kEnabledBit = 1 << 0;
constexpr uint8_t kManagedBit = 1 << 1;

// The five lists in their wire order.
template <typename Info>
auto InfoLists(Info& info) {
  // Writer and reader both walk this array, so its order decides which list lands at which offset:
  // blocked_ads at 32, blocked_fingerprinting at 64. Being a template, it yields pointers to const
  // lists for the writer and to mutable ones for the reader.
  return std::array{&info.blocked_ads, &info.upgraded_to_https,
                    &info.blocked_scripts, &info.scripts_allowed_once,
                    &info.blocked_fingerprinting};
}

// Appends the record to the message and stores its position in the slot at `pointer_offset`.
// Strings, URLs and lists lie outside the fixed part and are reached through pointers in it.
void WriteSiteBlockInfo(MessageBuilder* builder,
                        size_t pointer_offset,
                        const SiteBlockInfo& info) {
  const size_t at = builder->AllocateStruct(kSiteBlockInfoSize);
  builder->SetPointer(pointer_offset, at);
  mojo::internal::WriteString(builder, at + kInfoHost, info.host);
  builder->WriteUint32(at + kInfoCount,
                       static_cast<uint32_t>(info.total_blocked_count));
  // Both flags share one byte: enabled alone gives 1, managed alone 2, both 3.
  builder->data()[at + kInfoFlags] = (info.palisar_enabled ? kEnabledBit : 0) |
                                     (info.palisar_managed ? kManagedBit : 0);
  WriteURL(builder, at + kInfoFavicon, info.favicon_url);
  size_t list_at = at + kInfoLists;
  for (const std::vector<GURL>* list : InfoLists(info)) {
    WriteArray(builder, list_at, *list,
               [](MessageBuilder* b, size_t p, const GURL& url) {
                 WriteURL(b, p, url);
               });
    // Moves to the next list pointer, so the third list, blocked_scripts, is written at 32 + 2 * 8
    // = 48 within the record.
    list_at += kPointerSize;
  }
}

// Mirrors WriteSiteBlockInfo field by field. The record is built locally and handed to `out` at
// the end, so a failure part way through discards it and leaves `out` alone.
bool ReadSiteBlockInfo(ValidationContext* context,
                       size_t pointer_offset,
                       SiteBlockInfoPtr* out) {
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kSiteBlockInfoSize);
  // Zero stands for a record that is absent or could not be claimed. Going on would read fields at
  // offsets counted from the start of the payload.
  if (at == 0) {
    return false;
  }
  auto info = std::make_unique<SiteBlockInfo>();
  if (!mojo::internal::ReadString(context, at + kInfoHost, &info->host)) {
    return false;
  }
  // The casts to unsigned and back keep the bit pattern, so a count of -1 crosses as 0xFFFFFFFF
  // and arrives as -1. No range is checked.
  info->total_blocked_count =
      static_cast<int32_t>(context->ReadUint32(at + kInfoCount));
  const uint8_t flags = context->ReadByte(at + kInfoFlags);
  info->palisar_enabled = flags & kEnabledBit;
  info->palisar_managed = flags & kManagedBit;
  if (!ReadURL(context, at + kInfoFavicon, &info->favicon_url)) {
    return false;
  }
  size_t list_at = at + kInfoLists;
  for (std::vector<GURL>* list : InfoLists(*info)) {
    if (!ReadArray(context, list_at, list, ReadURL)) {
      return false;
    }
    list_at += kPointerSize;
  }
  *out = std::move(info);
  return true;
}

// The fixed layout is four 4-byte modes at 8, 12, 16 and 20, then one flags byte at 24. The record
// holds no pointers, so nothing is appended after it.
void WriteSiteSettings(MessageBuilder* builder,
                       size_t pointer_offset,
                       const SiteSettings& settings) {
  const size_t at = builder->AllocateStruct(kSiteSettingsSize);
  builder->SetPointer(pointer_offset, at);
  builder->WriteUint32(at + 8, static_cast<uint32_t>(settings.ad_block_mode));
  builder->WriteUint32(at + 12,
                       static_cast<uint32_t>(settings.fingerprint_mode));
  builder->WriteUint32(at + 16,
                       static_cast<uint32_t>(settings.cookie_block_mode));
  builder->WriteUint32(at + 20,
                       static_cast<uint32_t>(settings.https_upgrade_mode));
  // Bit 0 is scripts_blocked and bit 1 is forget_first_party_storage: forgetting alone gives 2,
  // both give 3.
  builder->data()[at + 24] = (settings.scripts_blocked ? 1 : 0) |
                             (settings.forget_first_party_storage ? 2 : 0);
}

bool ReadSiteSettings(ValidationContext* context,
                      size_t pointer_offset,
                      SiteSettingsPtr* out) {
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kSiteSettingsSize);
  auto settings = std::make_unique<SiteSettings>();
  // The test for 0 comes first, so the short circuit keeps ReadMode from using offsets of an
  // unclaimed record. A single mode out of its range rejects the whole record.
  if (at == 0 || !ReadMode(*context, at + 8, &settings->ad_block_mode) ||
      !ReadMode(*context, at + 12, &settings->fingerprint_mode) ||
      !ReadMode(*context, at + 16, &settings->cookie_block_mode) ||
      !ReadMode(*context, at + 20, &settings->https_upgrade_mode)) {
    return false;
  }
  const uint8_t flags = context->ReadByte(at + 24);
  settings->scripts_blocked = flags & 1;
  // The conversion to bool turns any nonzero result into true, so the masked value 2 needs no
  // shift.
  settings->forget_first_party_storage = flags & 2;
  *out = std::move(settings);
  return true;
}

// A reply whose parameters hold one pointer to a record.
template <typename Write, typename Record>
void Reply(MessageReceiver* responder,
           uint32_t name,
           Write write,
           const Record* record) {
  // The record is required: the bindings never send a null in its place.
  CHECK(record);
  // The reply bears the same name as its request. Its parameters are one pointer slot, and `write`
  // appends the record and fills that slot.
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  write(&builder, params + kFirstField, *record);
  Message reply(name, builder.Take());
  (void)responder->Accept(&reply);
}

// Reads a reply of one record and hands it to `callback`.
template <typename Ptr, typename Read>
base::OnceCallback<bool(Message*)> RecordReplyReader(
    Read read,
    base::OnceCallback<void(Ptr)> callback) {
  // The returned closure owns `callback` and runs it once, when the reply has been read in full.
  // For a malformed reply it returns false and the callback is dropped without running, so callers
  // can't count on hearing back.
  return base::BindOnce(
      [](Read read, base::OnceCallback<void(Ptr)> callback, Message* message) {
        ValidationContext context(message);
        Ptr record;
        if (!ClaimParams(&context, kOneFieldParamsSize) ||
            !read(&context, kFirstField, &record)) {
          return false;
        }
        std::move(callback).Run(std::move(record));
        return true;
      },
      read, std::move(callback));
}

}  // namespace

SiteBlockInfo::SiteBlockInfo() = default;
SiteBlockInfo::SiteBlockInfo(const SiteBlockInfo&) = default;
SiteBlockInfo& SiteBlockInfo::operator=(const SiteBlockInfo&) = default;
SiteBlockInfo::~SiteBlockInfo() = default;

// Copies the strings, URLs and lists by value, so the result shares nothing with the source. That
// suits UIHandler::OnSiteBlockInfoUpdated, which takes ownership of the record it is given.
std::unique_ptr<SiteBlockInfo> SiteBlockInfo::Clone() const {
  return std::make_unique<SiteBlockInfo>(*this);
}

void PanelHandlerFactory::Proxy_::CreatePanelHandler(
    mojo::PendingReceiver<PanelHandler> panel_handler,
    mojo::PendingReceiver<DataHandler> data_handler) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  // Two 4-byte handles fill the single 8-byte slot, the panel's at 8 and the data handler's at 12.
  // PassEndpoint gives up the pipe ends, so they travel with the message.
  builder.AddHandle(params + 8, panel_handler.PassEndpoint());
  builder.AddHandle(params + 12, data_handler.PassEndpoint());
  SendMessage(sender_, kCreatePanelHandler, std::move(builder));
}

// static
bool PanelHandlerFactory::Stub_::Accept(PanelHandlerFactory* impl,
                                        Message* message) {
  ValidationContext context(message);
  PipeEndpoint panel;
  PipeEndpoint data;
  // The name is checked before the parameters are interpreted, and both handles are read before
  // the factory is called, so it receives the pair or nothing. The offsets carry no base, as the
  // parameters start the payload.
  if (message->name() != kCreatePanelHandler ||
      !ClaimParams(&context, kOneFieldParamsSize) ||
      !mojo::internal::ReadRequiredHandle(&context, 8, &panel) ||
      !mojo::internal::ReadRequiredHandle(&context, 12, &data)) {
    return false;
  }
  impl->CreatePanelHandler(
      mojo::PendingReceiver<PanelHandler>(std::move(panel)),
      mojo::PendingReceiver<DataHandler>(std::move(data)));
  return true;
}

void PanelHandler::Proxy_::ShowUI() {
  SendEmptyMessage(sender_, kShowUI);
}

void PanelHandler::Proxy_::CloseUI() {
  SendEmptyMessage(sender_, kCloseUI);
}

void PanelHandler::Proxy_::GetPanelOrigin(GetPanelOriginCallback callback) {
  SendEmptyMessageWithReply(
      sender_, kGetPanelOrigin,
      base::BindOnce(
          [](GetPanelOriginCallback callback, Message* message) {
            ValidationContext context(message);
            size_t at = 0;
            // The assignment inside the condition runs after the parameters are claimed. A result
            // of 0 means the origin is null or malformed; the reply is then refused and the
            // callback does not run.
            if (!ClaimParams(&context, kOneFieldParamsSize) ||
                (at = ClaimPointedStruct(&context, kFirstField,
                                         kPanelOriginSize)) == 0) {
              return false;
            }
            auto origin = std::make_unique<PanelOrigin>();
            // Coordinates are signed but stored as unsigned words, so an x of -5 is sent as
            // 4294967291 and the cast restores -5.
            origin->x = static_cast<int32_t>(context.ReadUint32(at + 8));
            origin->y = static_cast<int32_t>(context.ReadUint32(at + 12));
            std::move(callback).Run(std::move(origin));
            return true;
          },
          std::move(callback)));
}

void PanelHandler::Proxy_::SetAdvancedViewEnabled(bool is_enabled) {
  SendBool(sender_, kSetAdvancedViewEnabled, is_enabled);
}

void PanelHandler::Proxy_::GetAdvancedViewEnabled(
    GetAdvancedViewEnabledCallback callback) {
  SendEmptyMessageWithReply(
      sender_, kGetAdvancedViewEnabled,
      base::BindOnce(
          [](GetAdvancedViewEnabledCallback callback, Message* message) {
            ValidationContext context(message);
            if (!ClaimParams(&context, kOneFieldParamsSize)) {
              return false;
            }
            std::move(callback).Run(context.ReadByte(kFirstField) & 1);
            return true;
          },
          std::move(callback)));
}

// static
bool PanelHandler::Stub_::Accept(PanelHandler* impl, Message* message) {
  ValidationContext context(message);
  // The parameter size differs by message here, so it is claimed within each case rather than once
  // before the switch.
  switch (message->name()) {
    case kShowUI:
      if (!ClaimParams(&context, kEmptyParamsSize)) {
        return false;
      }
      impl->ShowUI();
      return true;
    case kCloseUI:
      if (!ClaimParams(&context, kEmptyParamsSize)) {
        return false;
      }
      impl->CloseUI();
      return true;
    case kSetAdvancedViewEnabled:
      if (!ClaimParams(&context, kOneFieldParamsSize)) {
        return false;
      }
      impl->SetAdvancedViewEnabled(context.ReadByte(kFirstField) & 1);
      return true;
    // The two queries also end here if they arrive without a responder, since AcceptWithResponder
    // alone handles them.
    default:
      return false;
  }
}

// static
bool PanelHandler::Stub_::AcceptWithResponder(
    PanelHandler* impl,
    Message* message,
    std::unique_ptr<MessageReceiver> responder) {
  ValidationContext context(message);
  // One claim serves both queries because neither takes arguments. A query with arguments would
  // need its claim moved into the cases.
  if (!ClaimParams(&context, kEmptyParamsSize)) {
    return false;
  }
  switch (message->name()) {
    case kGetPanelOrigin:
      // The responder moves into the reply callback, so the implementation may answer after this
      // function has returned. The true below says that the request was accepted, not that it was
      // answered. Answering with a null origin stops the process at the CHECK in Reply.
      impl->GetPanelOrigin(base::BindOnce(
          [](std::unique_ptr<MessageReceiver> responder,
             PanelOriginPtr origin) {
            Reply(
                responder.get(), kGetPanelOrigin,
                [](MessageBuilder* b, size_t p, const PanelOrigin& o) {
                  const size_t at = b->AllocateStruct(kPanelOriginSize);
                  b->SetPointer(p, at);
                  b->WriteUint32(at + 8, static_cast<uint32_t>(o.x));
                  b->WriteUint32(at + 12, static_cast<uint32_t>(o.y));
                },
                origin.get());
          },
          std::move(responder)));
      return true;
    case kGetAdvancedViewEnabled:
      impl->GetAdvancedViewEnabled(base::BindOnce(
          [](std::unique_ptr<MessageReceiver> responder, bool is_enabled) {
            MessageBuilder builder;
            const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
            builder.data()[params + kFirstField] = is_enabled ? 1 : 0;
            Message reply(kGetAdvancedViewEnabled, builder.Take());
            (void)responder->Accept(&reply);
          },
          std::move(responder)));
      return true;
    default:
      return false;
  }
}

void DataHandler::Proxy_::SetUIHandler(
    mojo::PendingRemote<UIHandler> ui_handler) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  // The remote's pipe end leaves with the message and the stub builds a new PendingRemote around
  // it.
  builder.AddHandle(params + kFirstField, ui_handler.PassEndpoint());
  SendMessage(sender_, kSetUIHandler, std::move(builder));
}

void DataHandler::Proxy_::GetSiteBlockInfo(GetSiteBlockInfoCallback callback) {
  // The record type is spelled out and paired with its reader; a malformed reply leaves the
  // caller's callback unrun.
  SendEmptyMessageWithReply(sender_, kGetSiteBlockInfo,
                            RecordReplyReader<SiteBlockInfoPtr>(
                                ReadSiteBlockInfo, std::move(callback)));
}

void DataHandler::Proxy_::GetSiteSettings(GetSiteSettingsCallback callback) {
  SendEmptyMessageWithReply(sender_, kGetSiteSettings,
                            RecordReplyReader<SiteSettingsPtr>(
                                ReadSiteSettings, std::move(callback)));
}

// The four mode messages look alike on the wire. A name paired with the wrong enum would go
// unnoticed by the receiver whenever the number fits the other enum's range.
void DataHandler::Proxy_::SetAdBlockMode(AdBlockMode mode) {
  SendMode(sender_, kSetAdBlockMode, mode);
}

void DataHandler::Proxy_::SetFingerprintMode(FingerprintMode mode) {
  SendMode(sender_, kSetFingerprintMode, mode);
}

void DataHandler::Proxy_::SetCookieBlockMode(CookieBlockMode mode) {
  SendMode(sender_, kSetCookieBlockMode, mode);
}

void DataHandler::Proxy_::SetHttpsUpgradeMode(HttpsUpgradeMode mode) {
  SendMode(sender_, kSetHttpsUpgradeMode, mode);
}

void DataHandler::Proxy_::SetIsNoScriptsEnabled(bool is_enabled) {
  SendBool(sender_, kSetIsNoScriptsEnabled, is_enabled);
}

void DataHandler::Proxy_::SetPelvaPalisarEnabled(bool is_enabled) {
  SendBool(sender_, kSetPelvaPalisarEnabled, is_enabled);
}

void DataHandler::Proxy_::SetForgetFirstPartyStorageEnabled(bool is_enabled) {
  SendBool(sender_, kSetForgetFirstPartyStorageEnabled, is_enabled);
}

void DataHandler::Proxy_::OpenReportSitePage() {
  SendEmptyMessage(sender_, kOpenReportSitePage);
}

void DataHandler::Proxy_::RefreshFavicon() {
  SendEmptyMessage(sender_, kRefreshFavicon);
}

// Has the same layout as BlockScriptsAllowedOnce and differs in the message name alone, which lets
// the stub read both in one case.
void DataHandler::Proxy_::AllowScriptsOnce(
    const std::vector<std::string>& origins) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  WriteStringArray(&builder, params + kFirstField, origins);
  SendMessage(sender_, kAllowScriptsOnce, std::move(builder));
}

void DataHandler::Proxy_::BlockScriptsAllowedOnce(
    const std::vector<std::string>& origins) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  WriteStringArray(&builder, params + kFirstField, origins);
  SendMessage(sender_, kBlockScriptsAllowedOnce, std::move(builder));
}

// static
bool DataHandler::Stub_::Accept(DataHandler* impl, Message* message) {
  ValidationContext context(message);
  const uint32_t name = message->name();
  // The two messages without arguments are split off first because their parameters are 8 bytes,
  // while the remaining ones share the 16-byte claim below.
  if (name == kOpenReportSitePage || name == kRefreshFavicon) {
    if (!ClaimParams(&context, kEmptyParamsSize)) {
      return false;
    }
    if (name == kOpenReportSitePage) {
      impl->OpenReportSitePage();
    } else {
      impl->RefreshFavicon();
    }
    return true;
  }
  if (!ClaimParams(&context, kOneFieldParamsSize)) {
    return false;
  }
  // Must follow the claim. It is read before the message is known to be a bool one; for a mode,
  // handle or array this is just the first byte of other data, and those cases don't use it.
  const bool flag = context.ReadByte(kFirstField) & 1;
  switch (name) {
    case kSetUIHandler: {
      PipeEndpoint endpoint;
      if (!mojo::internal::ReadRequiredHandle(&context, kFirstField,
                                              &endpoint)) {
        return false;
      }
      impl->SetUIHandler(mojo::PendingRemote<UIHandler>(std::move(endpoint)));
      return true;
    }
    case kSetAdBlockMode:
      // Passing the method selects both the enum to check against and the call to make. An
      // out-of-range mode returns false and the setter is not called.
      return CallWithMode(context, impl, &DataHandler::SetAdBlockMode);
    case kSetFingerprintMode:
      return CallWithMode(context, impl, &DataHandler::SetFingerprintMode);
    case kSetCookieBlockMode:
      return CallWithMode(context, impl, &DataHandler::SetCookieBlockMode);
    case kSetHttpsUpgradeMode:
      return CallWithMode(context, impl, &DataHandler::SetHttpsUpgradeMode);
    case kSetIsNoScriptsEnabled:
      impl->SetIsNoScriptsEnabled(flag);
      return true;
    case kSetPelvaPalisarEnabled:
      impl->SetPelvaPalisarEnabled(flag);
      return true;
    case kSetForgetFirstPartyStorageEnabled:
      impl->SetForgetFirstPartyStorageEnabled(flag);
      return true;
    case kAllowScriptsOnce:
    case kBlockScriptsAllowedOnce: {
      std::vector<std::string> origins;
      if (!ReadStringArray(&context, kFirstField, &origins)) {
        return false;
      }
      // The origins are fully read before the two names part, so a malformed array reaches neither
      // method. An empty list is passed on like any other.
      if (name == kAllowScriptsOnce) {
        impl->AllowScriptsOnce(origins);
      } else {
        impl->BlockScriptsAllowedOnce(origins);
      }
      return true;
    }
    default:
      return false;
  }
}

// static
bool DataHandler::Stub_::AcceptWithResponder(
    DataHandler* impl,
    Message* message,
    std::unique_ptr<MessageReceiver> responder) {
  ValidationContext context(message);
  // Both queries take no arguments, so a message with parameters of another size is refused before
  // its name is looked at.
  if (!ClaimParams(&context, kEmptyParamsSize)) {
    return false;
  }
  switch (message->name()) {
    case kGetSiteBlockInfo:
      // The callback owns the responder and can be run later. WriteSiteBlockInfo copies the record
      // into the reply, so the callback frees its own copy when it finishes.
      impl->GetSiteBlockInfo(base::BindOnce(
          [](std::unique_ptr<MessageReceiver> responder,
             SiteBlockInfoPtr info) {
            Reply(responder.get(), kGetSiteBlockInfo, WriteSiteBlockInfo,
                  info.get());
          },
          std::move(responder)));
      return true;
    case kGetSiteSettings:
      impl->GetSiteSettings(base::BindOnce(
          [](std::unique_ptr<MessageReceiver> responder,
             SiteSettingsPtr settings) {
            Reply(responder.get(), kGetSiteSettings, WriteSiteSettings,
                  settings.get());
          },
          std::move(responder)));
      return true;
    default:
      return false;
  }
}

void UIHandler::Proxy_::OnSiteBlockInfoUpdated(SiteBlockInfoPtr info) {
  // The record is dereferenced below and the receiving stub refuses a null one, so a missing
  // record stops the sender here.
  CHECK(info);
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  WriteSiteBlockInfo(&builder, params + kFirstField, *info);
  SendMessage(sender_, kOnSiteBlockInfoUpdated, std::move(builder));
}

// static
bool UIHandler::Stub_::Accept(UIHandler* impl, Message* message) {
  ValidationContext context(message);
  SiteBlockInfoPtr info;
  // The tests run in this order: name, parameter struct, then the record inside it. `info` is
  // still null if any of them fails, and the handler is not called.
  if (message->name() != kOnSiteBlockInfoUpdated ||
      !ClaimParams(&context, kOneFieldParamsSize) ||
      !ReadSiteBlockInfo(&context, kFirstField, &info)) {
    return false;
  }
  impl->OnSiteBlockInfoUpdated(std::move(info));
  return true;
}

}  // namespace pelva_palisar::mojom
