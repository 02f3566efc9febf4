/*
 * Writes and reads the messages between the new tab page and its handler, for a factory that
 * connects the two and one interface in each direction. Each proxy lays its arguments out in a
 * block and sends it under the method's name. The stub picks the method by that name, reads the
 * block and calls the implementation only when the whole read succeeded. The listing methods also
 * have a reply, written by a callback that owns the responder and read by one that owns the
 * caller's callback. Writer and reader share no layout description beyond the constants, so they
 * must change together.
 */
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"

#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace pelva_new_tab_page::mojom {

namespace {

using mojo::Message;
using mojo::MessageReceiver;
using mojo::internal::ClaimParameters;
using mojo::internal::ClaimPointedStruct;
using mojo::internal::MessageBuilder;
using mojo::internal::PipeEndpoint;
using mojo::internal::ReadString;
using mojo::internal::ReadURL;
using mojo::internal::SendEmptyMessage;
using mojo::internal::SendEmptyMessageWithReply;
using mojo::internal::SendMessage;
using mojo::internal::ValidationContext;
using mojo::internal::WriteString;
using mojo::internal::WriteURL;

// Block sizes include the 8-byte header, and fields start at multiples of 8. A block of 32
// therefore has room for three slots, at 8, 16 and 24.
constexpr uint32_t kEmptyParamsSize = 8;
constexpr uint32_t kOneFieldParamsSize = 16;
constexpr uint32_t kTwoFieldParamsSize = 24;
constexpr uint32_t kSearchParamsSize = 32;
constexpr size_t kFirstField = 8;
constexpr size_t kSecondField = 16;
constexpr size_t kThirdField = 24;

constexpr uint8_t kAltBit = 1 << 0;
constexpr uint8_t kCtrlBit = 1 << 1;
constexpr uint8_t kMetaBit = 1 << 2;
constexpr uint8_t kShiftBit = 1 << 3;

// Sends the PageHandler calls whose only argument is a string; they differ in nothing but the
// name. ReadStringParams is the reading half.
void SendString(mojo::MessageReceiverWithResponder* sender,
                uint32_t name,
                const std::string& text) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  WriteString(&builder, params + kFirstField, text);
  SendMessage(sender, name, std::move(builder));
}

void WriteCustomImageBackground(MessageBuilder* builder,
                                size_t pointer_offset,
                                const CustomImageBackground& background) {
  const size_t at = builder->AllocateStruct(kCustomImageBackgroundSize);
  // Links the slot in the enclosing block to the new struct. Without it the slot would stay null,
  // and the reader would refuse the record.
  builder->SetPointer(pointer_offset, at);
  WriteURL(builder, at + 8, background.image_url);
  WriteString(builder, at + 16, background.color);
  // The flag is a single byte in the slot after the URL at 8 and the color at 16.
  builder->data()[at + 24] = background.random ? 1 : 0;
}

bool ReadCustomImageBackground(ValidationContext* context,
                               size_t pointer_offset,
                               CustomImageBackgroundPtr* out) {
  // The level is left again only on success. A caller that gets false has to give up the whole
  // message, not go on with the same context. `out` is untouched in that case.
  if (!context->EnterNested()) {
    return false;
  }
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kCustomImageBackgroundSize);
  auto background = std::make_unique<CustomImageBackground>();
  // An offset of 0 means that no struct could be claimed. It is tested first, so the reads at 8
  // and 16 are not tried from the start of the message.
  if (at == 0 || !ReadURL(context, at + 8, &background->image_url) ||
      !ReadString(context, at + 16, &background->color)) {
    return false;
  }
  // Only the lowest bit counts: a byte of 3 reads as true and a byte of 2 as false.
  background->random = context->ReadByte(at + 24) & 1;
  context->LeaveNested();
  *out = std::move(background);
  return true;
}

void WriteSearchEngineEntry(MessageBuilder* builder,
                            size_t pointer_offset,
                            const SearchEngineEntry& entry) {
  const size_t at = builder->AllocateStruct(kSearchEngineEntrySize);
  builder->SetPointer(pointer_offset, at);
  // The cast keeps the bits of a negative id: -1 travels as 0xFFFFFFFF, and the reader's cast
  // turns it back into -1. The id takes 4 bytes of its slot, so the name still starts at 16.
  builder->WriteUint32(at + 8, static_cast<uint32_t>(entry.prepopulate_id));
  WriteString(builder, at + 16, entry.name);
  WriteString(builder, at + 24, entry.keyword);
  WriteString(builder, at + 32, entry.host);
  WriteURL(builder, at + 40, entry.favicon_url);
}

bool ReadSearchEngineEntry(ValidationContext* context,
                           size_t pointer_offset,
                           SearchEngineEntryPtr* out) {
  if (!context->EnterNested()) {
    return false;
  }
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kSearchEngineEntrySize);
  auto entry = std::make_unique<SearchEngineEntry>();
  // Tested before the id is read, because ReadUint32 returns only a value and can't report a
  // missing struct.
  if (at == 0) {
    return false;
  }
  entry->prepopulate_id = static_cast<int32_t>(context->ReadUint32(at + 8));
  if (!ReadString(context, at + 16, &entry->name) ||
      !ReadString(context, at + 24, &entry->keyword) ||
      !ReadString(context, at + 32, &entry->host) ||
      !ReadURL(context, at + 40, &entry->favicon_url)) {
    return false;
  }
  context->LeaveNested();
  *out = std::move(entry);
  return true;
}

// An element the bindings were handed as null goes as a null pointer, which
// every reader refuses.
template <typename Ptr, typename Write>
void WriteRecordArray(MessageBuilder* builder,
                      size_t pointer_offset,
                      const std::vector<Ptr>& items,
                      Write write) {
  mojo::internal::WritePointerArray(
      builder, pointer_offset, items,
      [write](MessageBuilder* b, size_t p, const Ptr& item) {
        if (item) {
          write(b, p, *item);
        }
      });
}

// One record array in a 16-byte block, as the listing replies and the list
// notification carry it.
template <typename Ptr, typename Write>
MessageBuilder RecordArrayParams(const std::vector<Ptr>& items, Write write) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kOneFieldParamsSize);
  WriteRecordArray(&builder, params + kFirstField, items, write);
  return builder;
}

// Reads what RecordArrayParams wrote. Both callers discard `out` when this returns false, so its
// content doesn't matter then.
template <typename Ptr, typename Read>
bool ReadRecordArrayParams(Message* message,
                           std::vector<Ptr>* out,
                           Read read) {
  ValidationContext context(message);
  return ClaimParameters(&context, kOneFieldParamsSize) &&
         mojo::internal::ReadPointerArray(&context, kFirstField, out, read);
}

// Makes the function that waits for a listing's reply. `read` has to be the counterpart of the
// writer that the stub uses for the same method. A malformed reply returns false and the caller's
// callback is dropped without being run.
template <typename Ptr, typename Read>
base::OnceCallback<bool(Message*)> RecordArrayReplyReader(
    Read read,
    base::OnceCallback<void(std::vector<Ptr>)> callback) {
  return base::BindOnce(
      [](Read read, base::OnceCallback<void(std::vector<Ptr>)> callback,
         Message* message) {
        std::vector<Ptr> items;
        if (!ReadRecordArrayParams(message, &items, read)) {
          return false;
        }
        std::move(callback).Run(std::move(items));
        return true;
      },
      read, std::move(callback));
}

// Makes the callback that an implementation runs with its list. It owns the responder, so it may
// be kept and run after the stub has returned, and as a once callback it sends at most one reply.
// The reply goes out under the request's own name.
template <typename Ptr, typename Write>
base::OnceCallback<void(std::vector<Ptr>)> RecordArrayResponder(
    std::unique_ptr<MessageReceiver> responder,
    uint32_t name,
    Write write) {
  return base::BindOnce(
      [](std::unique_ptr<MessageReceiver> responder, uint32_t name,
         Write write, std::vector<Ptr> items) {
        MessageBuilder builder = RecordArrayParams(items, write);
        Message reply(name, builder.Take());
        (void)responder->Accept(&reply);
      },
      std::move(responder), name, write);
}

// Reads the one string of a 16-byte block.
bool ReadStringParams(Message* message, std::string* out) {
  ValidationContext context(message);
  return ClaimParameters(&context, kOneFieldParamsSize) &&
         ReadString(&context, kFirstField, out);
}

// A method without parameters still sends a block with just its header, so that block is checked
// here too.
bool ReadEmptyParams(Message* message) {
  ValidationContext context(message);
  return ClaimParameters(&context, kEmptyParamsSize);
}

}  // namespace

CustomImageBackground::CustomImageBackground() = default;
// Inside the parentheses the names mean the parameters, which hide the members.
CustomImageBackground::CustomImageBackground(GURL image_url,
                                             std::string color,
                                             bool random)
    : image_url(std::move(image_url)), color(std::move(color)), random(random) {}
CustomImageBackground::CustomImageBackground(const CustomImageBackground&) =
    default;
CustomImageBackground& CustomImageBackground::operator=(
    const CustomImageBackground&) = default;
CustomImageBackground::~CustomImageBackground() = default;

// The members are held by value, so the copy shares nothing with this record.
std::unique_ptr<CustomImageBackground> CustomImageBackground::Clone() const {
  return std::make_unique<CustomImageBackground>(*this);
}

SearchEngineEntry::SearchEngineEntry() = default;
SearchEngineEntry::SearchEngineEntry(const SearchEngineEntry&) = default;
SearchEngineEntry& SearchEngineEntry::operator=(const SearchEngineEntry&) =
    default;
SearchEngineEntry::~SearchEngineEntry() = default;

std::unique_ptr<SearchEngineEntry> SearchEngineEntry::Clone() const {
  return std::make_unique<SearchEngineEntry>(*this);
}

BackgroundChoice::BackgroundChoice(CustomImageBackgroundPtr custom)
    : custom_(std::move(custom)) {
  // Tests the member, since the parameter has been moved from and is null by now. Clone relies on
  // this when it dereferences custom_.
  CHECK(custom_);
}

BackgroundChoice::~BackgroundChoice() = default;

// static
std::unique_ptr<BackgroundChoice> BackgroundChoice::NewCustom(
    CustomImageBackgroundPtr custom) {
  return std::unique_ptr<BackgroundChoice>(
      new BackgroundChoice(std::move(custom)));
}

// Copies the record itself, not the pointer, so the two choices can be changed or destroyed
// separately.
std::unique_ptr<BackgroundChoice> BackgroundChoice::Clone() const {
  return NewCustom(custom_->Clone());
}

// --- PageHandlerFactory.

void PageHandlerFactory::Proxy_::CreatePageHandler(
    mojo::PendingRemote<Page> page,
    mojo::PendingReceiver<PageHandler> handler) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kTwoFieldParamsSize);
  // The two ends take different forms: the remote is written as an interface endpoint in the slot
  // at 8, the receiver as a plain handle in the slot at 16. The stub must read each in the same
  // form. PassEndpoint gives both up to the message.
  mojo::internal::WriteInterfaceEndpoint(&builder, params + kFirstField,
                                         page.PassEndpoint());
  builder.AddHandle(params + kSecondField, handler.PassEndpoint());
  SendMessage(sender_, kCreatePageHandler, std::move(builder));
}

// static
bool PageHandlerFactory::Stub_::Accept(PageHandlerFactory* impl,
                                       Message* message) {
  ValidationContext context(message);
  PipeEndpoint page;
  PipeEndpoint handler;
  // The name is compared first, so the block of another message is not parsed. Both ends are
  // required; if either is missing, the implementation isn't called.
  if (message->name() != kCreatePageHandler ||
      !ClaimParameters(&context, kTwoFieldParamsSize) ||
      !mojo::internal::ReadInterfaceEndpoint(&context, kFirstField,
                                             /*required=*/true, &page) ||
      !mojo::internal::ReadRequiredHandle(&context, kSecondField, &handler)) {
    return false;
  }
  impl->CreatePageHandler(mojo::PendingRemote<Page>(std::move(page)),
                          mojo::PendingReceiver<PageHandler>(std::move(handler)));
  return true;
}

// --- PageHandler.

void PageHandler::Proxy_::OpenCustomImagePicker() {
  SendEmptyMessage(sender_, kOpenCustomImagePicker);
}

void PageHandler::Proxy_::SelectCustomImageBackground(
    const std::string& image_url) {
  SendString(sender_, kSelectCustomImageBackground, image_url);
}

void PageHandler::Proxy_::ListCustomImageBackgrounds(
    ListCustomImageBackgroundsCallback callback) {
  // The request has an empty block; the callback travels inside the reply reader and runs when a
  // well-formed reply comes.
  SendEmptyMessageWithReply(
      sender_, kListCustomImageBackgrounds,
      RecordArrayReplyReader<CustomImageBackgroundPtr>(
          ReadCustomImageBackground, std::move(callback)));
}

void PageHandler::Proxy_::DeleteCustomImageBackground(
    const std::string& image_url) {
  SendString(sender_, kDeleteCustomImageBackground, image_url);
}

void PageHandler::Proxy_::SelectPelvaImageBackground(
    const std::string& image_url) {
  SendString(sender_, kSelectPelvaImageBackground, image_url);
}

void PageHandler::Proxy_::SelectColorBackground(const std::string& color,
                                                bool random) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kTwoFieldParamsSize);
  WriteString(&builder, params + kFirstField, color);
  // A whole slot is set aside for the flag, but only its first byte is written.
  builder.data()[params + kSecondField] = random ? 1 : 0;
  SendMessage(sender_, kSelectColorBackground, std::move(builder));
}

void PageHandler::Proxy_::ListSearchEngines(ListSearchEnginesCallback callback) {
  SendEmptyMessageWithReply(sender_, kListSearchEngines,
                            RecordArrayReplyReader<SearchEngineEntryPtr>(
                                ReadSearchEngineEntry, std::move(callback)));
}

void PageHandler::Proxy_::SearchWithEngine(const std::string& host,
                                           const std::string& query,
                                           bool alt_key,
                                           bool ctrl_key,
                                           bool meta_key,
                                           bool shift_key) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kSearchParamsSize);
  WriteString(&builder, params + kFirstField, host);
  WriteString(&builder, params + kSecondField, query);
  // Packs the four keys into one byte: ctrl and shift give 2 | 8 = 10, from which the stub's masks
  // get the same two keys back.
  builder.data()[params + kThirdField] =
      (alt_key ? kAltBit : 0) | (ctrl_key ? kCtrlBit : 0) |
      (meta_key ? kMetaBit : 0) | (shift_key ? kShiftBit : 0);
  SendMessage(sender_, kSearchWithEngine, std::move(builder));
}

// static
bool PageHandler::Stub_::Accept(PageHandler* impl, Message* message) {
  std::string text;
  // Takes only the methods without a reply. The two listing methods need a responder, so their
  // names end in the default branch here. Each case finishes reading before it calls the
  // implementation, so a malformed message has no effect on it.
  switch (message->name()) {
    case kOpenCustomImagePicker:
      if (!ReadEmptyParams(message)) {
        return false;
      }
      impl->OpenCustomImagePicker();
      return true;
    case kSelectCustomImageBackground:
      if (!ReadStringParams(message, &text)) {
        return false;
      }
      impl->SelectCustomImageBackground(text);
      return true;
    case kDeleteCustomImageBackground:
      if (!ReadStringParams(message, &text)) {
        return false;
      }
      impl->DeleteCustomImageBackground(text);
      return true;
    case kSelectPelvaImageBackground:
      if (!ReadStringParams(message, &text)) {
        return false;
      }
      impl->SelectPelvaImageBackground(text);
      return true;
    // The braces keep `context` inside the case; without them the later labels would jump past its
    // initialization, which doesn't compile.
    case kSelectColorBackground: {
      ValidationContext context(message);
      if (!ClaimParameters(&context, kTwoFieldParamsSize) ||
          !ReadString(&context, kFirstField, &text)) {
        return false;
      }
      impl->SelectColorBackground(text, context.ReadByte(kSecondField) & 1);
      return true;
    }
    case kSearchWithEngine: {
      ValidationContext context(message);
      std::string query;
      if (!ClaimParameters(&context, kSearchParamsSize) ||
          !ReadString(&context, kFirstField, &text) ||
          !ReadString(&context, kSecondField, &query)) {
        return false;
      }
      const uint8_t keys = context.ReadByte(kThirdField);
      // A masked value such as 8 for shift becomes true when converted to bool.
      impl->SearchWithEngine(text, query, keys & kAltBit, keys & kCtrlBit,
                             keys & kMetaBit, keys & kShiftBit);
      return true;
    }
    default:
      return false;
  }
}

// static
bool PageHandler::Stub_::AcceptWithResponder(
    PageHandler* impl,
    Message* message,
    std::unique_ptr<MessageReceiver> responder) {
  // The counterpart of Accept for the methods that reply. The responder moves into the callback
  // only after the block has been checked; on a false return it is destroyed here and no reply is
  // written.
  switch (message->name()) {
    case kListCustomImageBackgrounds:
      if (!ReadEmptyParams(message)) {
        return false;
      }
      impl->ListCustomImageBackgrounds(
          RecordArrayResponder<CustomImageBackgroundPtr>(
              std::move(responder), kListCustomImageBackgrounds,
              WriteCustomImageBackground));
      return true;
    case kListSearchEngines:
      if (!ReadEmptyParams(message)) {
        return false;
      }
      impl->ListSearchEngines(RecordArrayResponder<SearchEngineEntryPtr>(
          std::move(responder), kListSearchEngines, WriteSearchEngineEntry));
      return true;
    default:
      return false;
  }
}

// --- Page.

void Page::Proxy_::OnBackgroundChanged(BackgroundChoicePtr background) {
  MessageBuilder builder;
  // One argument, but the size for two fields: a union takes 16 bytes, its header at 8 and the
  // pointer to its record at 16.
  const size_t params = builder.AllocateStruct(kTwoFieldParamsSize);
  // A null background leaves the union unwritten. The stub finds it not present and passes null
  // on, so an implementation of Page has to expect null.
  if (background) {
    mojo::internal::WriteUnionHeader(
        &builder, params + kFirstField,
        static_cast<uint32_t>(BackgroundChoice::Tag::kCustom));
    WriteCustomImageBackground(&builder, params + kFirstField + 8,
                               background->get_custom());
  }
  SendMessage(sender_, kOnBackgroundChanged, std::move(builder));
}

void Page::Proxy_::OnCustomImageBackgroundsChanged(
    std::vector<CustomImageBackgroundPtr> backgrounds) {
  SendMessage(sender_, kOnCustomImageBackgroundsChanged,
              RecordArrayParams(backgrounds, WriteCustomImageBackground));
}

// static
bool Page::Stub_::Accept(Page* impl, Message* message) {
  switch (message->name()) {
    case kOnBackgroundChanged: {
      ValidationContext context(message);
      bool present = false;
      uint32_t tag = 0;
      if (!ClaimParameters(&context, kTwoFieldParamsSize) ||
          !mojo::internal::ReadUnionHeader(&context, kFirstField, &present,
                                           &tag)) {
        return false;
      }
      BackgroundChoicePtr background;
      if (present) {
        CustomImageBackgroundPtr custom;
        // An unknown tag refuses the message; it is not turned into null, which already stands for
        // an absent union. The union counts as a nesting level of its own, besides the one that
        // the record's reader enters.
        if (tag != static_cast<uint32_t>(BackgroundChoice::Tag::kCustom) ||
            !context.EnterNested() ||
            !ReadCustomImageBackground(&context, kFirstField + 8, &custom)) {
          return false;
        }
        context.LeaveNested();
        // The reader sets `custom` whenever it returns true, so the CHECK in BackgroundChoice
        // can't fail because of what a message holds.
        background = BackgroundChoice::NewCustom(std::move(custom));
      }
      impl->OnBackgroundChanged(std::move(background));
      return true;
    }
    case kOnCustomImageBackgroundsChanged: {
      std::vector<CustomImageBackgroundPtr> backgrounds;
      // One bad record refuses the whole list; the implementation doesn't get a shortened one.
      if (!ReadRecordArrayParams(message, &backgrounds,
                                 ReadCustomImageBackground)) {
        return false;
      }
      impl->OnCustomImageBackgroundsChanged(std::move(backgrounds));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace pelva_new_tab_page::mojom
