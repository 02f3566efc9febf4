/*
 * Packs the profile import calls into mojo messages and unpacks them at the other end. Each Proxy_
 * method lays out one parameter struct, appends the strings and arrays it points to, and passes
 * the result to Send(). The matching Stub_::Accept() claims the struct, reads the fields back and
 * calls the implementation only when every check has passed. Field offsets are written out by hand
 * on both sides, so a change to one side must be made to the other in the same way.
 */
#include "common/importer/pelva_profile_import.mojom.h"

#include <utility>
#include <vector>

#include "mojo/public/cpp/bindings/lib/serialization.h"

namespace pelva::mojom {

namespace {

using mojo::internal::kArrayHeaderSize;
using mojo::internal::kPointerSize;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

// Sizes include the 8-byte struct header, so the first field sits at offset 8. StartImport has the
// profile pointer at 8, the items at 16, two handles at 20 and 24, and the map pointer at 32,
// which ends at 40. The map holds two 8-byte pointers (8 + 16 = 24), and the card five (8 + 40 =
// 48).
constexpr uint32_t kStartImportSize = 40;
constexpr uint32_t kMapSize = 24;
constexpr uint32_t kCreditCardSize = 48;

// Empties the builder into one message, so a builder serves a single call. The result of Accept()
// is dropped, as the interface methods return nothing: a caller does not learn here that a message
// could not be sent.
void Send(mojo::MessageReceiver* sender,
          uint32_t ordinal,
          MessageBuilder* builder) {
  mojo::Message message(ordinal, builder->Take(), builder->TakeHandles());
  (void)sender->Accept(&message);
}

// Writes the map as a struct pointing to two parallel arrays, keys and then values, joined by
// index. An empty map still gets its struct and two arrays of length zero, because the reader
// refuses null pointers.
void WriteStringMap(MessageBuilder* builder,
                    size_t pointer_offset,
                    const base::flat_map<uint32_t, std::string>& map) {
  const size_t at = builder->AllocateStruct(kMapSize);
  builder->SetPointer(pointer_offset, at);
  const auto count = static_cast<uint32_t>(map.size());
  const size_t keys = builder->AllocateArray(4, count);
  builder->SetPointer(at + 8, keys);
  size_t i = 0;
  for (const auto& [key, value] : map) {
    // For {5: "a", 9: "b"}, the 4-byte keys go 0 and 4 bytes past the array header, and the 8-byte
    // string pointers below go 0 and 8 bytes past theirs. Both loops walk the same unchanged map,
    // so index i means the same entry in each.
    builder->WriteUint32(keys + kArrayHeaderSize + 4 * i++, key);
  }
  const size_t values = builder->AllocateArray(kPointerSize, count);
  builder->SetPointer(at + 16, values);
  i = 0;
  for (const auto& [key, value] : map) {
    mojo::internal::WriteString(builder, values + kArrayHeaderSize + 8 * i++,
                                value);
  }
}

// Reads what WriteStringMap() wrote, and returns false on a null pointer, a failed claim or an
// unreadable string. `out` is assigned only at the end, so a failure leaves it as it was.
bool ReadStringMap(ValidationContext* context,
                   size_t pointer_offset,
                   base::flat_map<uint32_t, std::string>* out) {
  size_t at = 0;
  uint32_t size = 0;
  if (!context->ReadPointer(pointer_offset, &at) || at == 0 ||
      !context->ClaimStruct(at, kMapSize, &size)) {
    return false;
  }
  size_t keys = 0;
  uint32_t key_count = 0;
  if (!context->ReadPointer(at + 8, &keys) || keys == 0 ||
      !context->ClaimArray(keys, 4, &key_count)) {
    return false;
  }
  // Sized only after ClaimArray() has accepted the array, not from an unchecked count.
  std::vector<uint32_t> key_values(key_count);
  for (uint32_t i = 0; i < key_count; ++i) {
    key_values[i] = context->ReadUint32(keys + kArrayHeaderSize + 4 * i);
  }
  size_t values = 0;
  uint32_t value_count = 0;
  // The counts must match because the loop below indexes key_values by the value's position: with
  // two keys and three values, the third would read past the end.
  if (!context->ReadPointer(at + 16, &values) || values == 0 ||
      !context->ClaimArray(values, kPointerSize, &value_count) ||
      value_count != key_count) {
    return false;
  }
  base::flat_map<uint32_t, std::string> map;
  for (uint32_t i = 0; i < value_count; ++i) {
    std::string value;
    if (!mojo::internal::ReadString(context, values + kArrayHeaderSize + 8 * i,
                                    &value)) {
      return false;
    }
    // A repeated key keeps its last value: keys 5, 5 with "a", "b" give {5: "b"}.
    map[key_values[i]] = std::move(value);
  }
  *out = std::move(map);
  return true;
}

}  // namespace

void ProfileImportObserver::Proxy_::OnCreditCardReady(
    const std::u16string& card_holder_name,
    const std::u16string& expiry_month,
    const std::u16string& expiry_year,
    const std::u16string& card_number,
    const std::string& origin) {
  MessageBuilder builder;
  // The first allocation in a builder lands at offset 0, which is why the stub claims its struct
  // at 0 and uses the bare field offsets.
  const size_t params = builder.AllocateStruct(kCreditCardSize);
  mojo::internal::WriteString16(&builder, params + 8, card_holder_name);
  mojo::internal::WriteString16(&builder, params + 16, expiry_month);
  mojo::internal::WriteString16(&builder, params + 24, expiry_year);
  mojo::internal::WriteString16(&builder, params + 32, card_number);
  mojo::internal::WriteString(&builder, params + 40, origin);
  Send(sender_, kOnCreditCardReadyOrdinal, &builder);
}

// static
bool ProfileImportObserver::Stub_::Accept(ProfileImportObserver* impl,
                                          mojo::Message* message) {
  if (message->name() != kOnCreditCardReadyOrdinal) {
    return false;
  }
  ValidationContext context(message);
  uint32_t size = 0;
  std::u16string name, month, year, number;
  std::string origin;
  // The struct is claimed before its fields are read, and the chain stops at the first failure, so
  // the implementation never sees a partly read card.
  if (!context.ClaimStruct(0, kCreditCardSize, &size) ||
      !mojo::internal::ReadString16(&context, 8, &name) ||
      !mojo::internal::ReadString16(&context, 16, &month) ||
      !mojo::internal::ReadString16(&context, 24, &year) ||
      !mojo::internal::ReadString16(&context, 32, &number) ||
      !mojo::internal::ReadString(&context, 40, &origin)) {
    return false;
  }
  impl->OnCreditCardReady(name, month, year, number, origin);
  return true;
}

void ProfileImport::Proxy_::StartImport(
    const importer::SourceProfile& source_profile,
    uint16_t items,
    const base::flat_map<uint32_t, std::string>& localized_strings,
    mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
    mojo::PendingRemote<ProfileImportObserver> pelva_observer) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(kStartImportSize);
  chrome::mojom::internal::WriteSourceProfile(&builder, params + 8,
                                              source_profile);
  builder.WriteUint16(params + 16, items);
  // The endpoints are moved into the message, leaving this side without them. The reader takes
  // them back as required handles, so a call without either observer is refused.
  builder.AddHandle(params + 20, observer.PassEndpoint());
  builder.AddHandle(params + 24, pelva_observer.PassEndpoint());
  WriteStringMap(&builder, params + 32, localized_strings);
  Send(sender_, kStartImportOrdinal, &builder);
}

void ProfileImport::Proxy_::StopImport() {
  MessageBuilder builder;
  // No parameters: the struct is just its 8-byte header.
  builder.AllocateStruct(8);
  Send(sender_, kStopImportOrdinal, &builder);
}

void ProfileImport::Proxy_::AcknowledgeItemEnded(importer::ImportItem item) {
  MessageBuilder builder;
  // 8 bytes of header, 4 for the item and 4 of padding, which round the struct up to a multiple of
  // 8.
  const size_t params = builder.AllocateStruct(16);
  builder.WriteUint32(params + 8, item);
  Send(sender_, kAcknowledgeItemEndedOrdinal, &builder);
}

// static
bool ProfileImport::Stub_::Accept(ProfileImport* impl, mojo::Message* message) {
  ValidationContext context(message);
  uint32_t size = 0;
  switch (message->name()) {
    case kStartImportOrdinal: {
      importer::SourceProfile source_profile;
      mojo::internal::PipeEndpoint observer;
      mojo::internal::PipeEndpoint pelva_observer;
      base::flat_map<uint32_t, std::string> localized_strings;
      if (!context.ClaimStruct(0, kStartImportSize, &size) ||
          !chrome::mojom::internal::ReadSourceProfile(&context, 8,
                                                      &source_profile) ||
          !mojo::internal::ReadRequiredHandle(&context, 20, &observer) ||
          !mojo::internal::ReadRequiredHandle(&context, 24, &pelva_observer) ||
          !ReadStringMap(&context, 32, &localized_strings)) {
        return false;
      }
      // Nothing has reached the implementation until now. The items are read here, after the claim
      // has covered their offset, and both endpoints are moved out to the implementation, which
      // then owns them.
      impl->StartImport(
          source_profile, context.ReadUint16(16), localized_strings,
          mojo::PendingRemote<chrome::mojom::ProfileImportObserver>(
              std::move(observer)),
          mojo::PendingRemote<ProfileImportObserver>(
              std::move(pelva_observer)));
      return true;
    }
    case kStopImportOrdinal:
      if (!context.ClaimStruct(0, 8, &size)) {
        return false;
      }
      impl->StopImport();
      return true;
    case kAcknowledgeItemEndedOrdinal:
      // The number is checked before the cast below, since static_cast would accept a value that
      // names no import item.
      if (!context.ClaimStruct(0, 16, &size) ||
          !chrome::mojom::IsKnownImportItem(context.ReadUint32(8))) {
        return false;
      }
      impl->AcknowledgeItemEnded(
          static_cast<importer::ImportItem>(context.ReadUint32(8)));
      return true;
    // An unknown ordinal is reported as false, in the same way as a message that fails its checks.
    default:
      return false;
  }
}

}  // namespace pelva::mojom
