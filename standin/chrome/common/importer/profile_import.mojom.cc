/*
 * Turns an import's progress reports and data into mojo messages and back. Each proxy method
 * builds a parameter struct in a fresh MessageBuilder, adds the arrays and strings it points to,
 * and passes the result to Send(). On the other side Stub_::Accept picks the layout by ordinal,
 * reads the values into locals and calls the implementation only when the whole read has
 * succeeded. Writers and readers come in pairs that share fixed byte offsets, so a field must be
 * changed in both at once.
 */
#include "chrome/common/importer/profile_import.mojom.h"

#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "url/gurl.h"

namespace chrome::mojom {

namespace {

using mojo::internal::ClaimPointedStruct;
using mojo::internal::MessageBuilder;
using mojo::internal::ValidationContext;

// Bytes of a struct, its 8-byte header included. A URL row is 8 for the header, 16 for two
// pointers, 8 for two counts, 8 for the time and 8 for the padded flag: 48.
constexpr uint32_t kURLRowSize = 48;
constexpr uint32_t kBookmarkEntrySize = 48;
// The header and three pointers: 8 + 3 * 8 = 32.
constexpr uint32_t kFaviconSize = 32;

// An array of pointers to structs, each written by `write`.
template <typename T, typename Write>
void WriteStructArray(MessageBuilder* builder,
                      size_t pointer_offset,
                      const std::vector<T>& items,
                      uint32_t size,
                      Write write) {
  // All pointer slots are reserved before the first element, because each element, and whatever
  // `write` allocates for it, is placed after them. An empty vector still gets an array, with zero
  // slots.
  const size_t array = builder->AllocateArray(
      mojo::internal::kPointerSize, static_cast<uint32_t>(items.size()));
  builder->SetPointer(pointer_offset, array);
  for (size_t i = 0; i < items.size(); ++i) {
    const size_t element = builder->AllocateStruct(size);
    // Slots are 8 bytes wide, so the pointer to items[2] sits 16 bytes past the array header.
    builder->SetPointer(array + mojo::internal::kArrayHeaderSize + 8 * i,
                        element);
    write(builder, element, items[i]);
  }
}

// Reads what WriteStructArray wrote; false on the first bad element.
template <typename T, typename Read>
bool ReadStructArray(ValidationContext* context,
                     size_t pointer_offset,
                     uint32_t size,
                     std::vector<T>* out,
                     Read read) {
  size_t array = 0;
  uint32_t count = 0;
  // The array is required: an offset of 0 fails, while an array with zero slots passes and gives
  // an empty vector.
  if (!context->ReadPointer(pointer_offset, &array) || array == 0 ||
      !context->ClaimArray(array, mojo::internal::kPointerSize, &count)) {
    return false;
  }
  // Sized only after ClaimArray has accepted the count. Elements are read into this local, so a
  // bad one leaves `*out` as it was.
  std::vector<T> items(count);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t element = ClaimPointedStruct(
        context, array + mojo::internal::kArrayHeaderSize + 8 * i, size);
    if (element == 0 || !read(context, element, &items[i])) {
      return false;
    }
  }
  *out = std::move(items);
  return true;
}

// The time travels as its internal 64-bit value. The cast to unsigned keeps the bits and ReadTime
// casts them back, so times with a negative internal value survive too.
void WriteTime(MessageBuilder* builder, size_t offset, base::Time time) {
  builder->WriteUint64(offset, static_cast<uint64_t>(time.ToInternalValue()));
}

base::Time ReadTime(ValidationContext* context, size_t offset) {
  return base::Time::FromInternalValue(
      static_cast<int64_t>(context->ReadUint64(offset)));
}

// Fails only when the string cannot be read. Text that is no valid URL gives an invalid GURL and
// still returns true, so an entry with an empty URL does not sink its message.
bool ReadURLText(ValidationContext* context, size_t pointer_offset, GURL* out) {
  std::string spec;
  if (!mojo::internal::ReadString(context, pointer_offset, &spec)) {
    return false;
  }
  *out = GURL(spec);
  return true;
}

void WriteURLRow(MessageBuilder* builder,
                 size_t at,
                 const ImporterURLRow& row) {
  mojo::internal::WriteString(builder, at + 8, row.url.spec());
  mojo::internal::WriteString16(builder, at + 16, row.title);
  // Signed counts go out as their bit pattern: -1 would be written as 0xFFFFFFFF, and ReadURLRow
  // casts it back to -1.
  builder->WriteUint32(at + 24, static_cast<uint32_t>(row.visit_count));
  builder->WriteUint32(at + 28, static_cast<uint32_t>(row.typed_count));
  WriteTime(builder, at + 32, row.last_visit);
  builder->data()[at + 40] = row.hidden ? 1 : 0;
}

bool ReadURLRow(ValidationContext* context, size_t at, ImporterURLRow* row) {
  if (!ReadURLText(context, at + 8, &row->url) ||
      !mojo::internal::ReadString16(context, at + 16, &row->title)) {
    return false;
  }
  row->visit_count = static_cast<int32_t>(context->ReadUint32(at + 24));
  row->typed_count = static_cast<int32_t>(context->ReadUint32(at + 28));
  row->last_visit = ReadTime(context, at + 32);
  // Only the lowest bit counts; the byte's other bits are ignored.
  row->hidden = context->ReadByte(at + 40) & 1;
  return true;
}

void WriteBookmark(MessageBuilder* builder,
                   size_t at,
                   const ImportedBookmarkEntry& entry) {
  // Both flags share one byte, the toolbar in bit 0 and the folder in bit 1, so a folder in the
  // toolbar is written as 3. ReadBookmark tests the same bits.
  builder->data()[at + 8] =
      (entry.in_toolbar ? 1 : 0) | (entry.is_folder ? 2 : 0);
  mojo::internal::WriteString(builder, at + 16, entry.url.spec());
  // Allocated even for an entry without parent folders, since ReadBookmark refuses a path pointer
  // that leads nowhere.
  const size_t path = builder->AllocateArray(
      mojo::internal::kPointerSize, static_cast<uint32_t>(entry.path.size()));
  builder->SetPointer(at + 24, path);
  for (size_t i = 0; i < entry.path.size(); ++i) {
    mojo::internal::WriteString16(
        builder, path + mojo::internal::kArrayHeaderSize + 8 * i,
        entry.path[i]);
  }
  mojo::internal::WriteString16(builder, at + 32, entry.title);
  WriteTime(builder, at + 40, entry.creation_time);
}

bool ReadBookmark(ValidationContext* context,
                  size_t at,
                  ImportedBookmarkEntry* entry) {
  const uint8_t flags = context->ReadByte(at + 8);
  entry->in_toolbar = flags & 1;
  entry->is_folder = flags & 2;
  if (!ReadURLText(context, at + 16, &entry->url)) {
    return false;
  }
  size_t path = 0;
  uint32_t count = 0;
  if (!context->ReadPointer(at + 24, &path) || path == 0 ||
      !context->ClaimArray(path, mojo::internal::kPointerSize, &count)) {
    return false;
  }
  // One empty name for each claimed slot, which the loop then fills in order from the root folder
  // down.
  entry->path.assign(count, std::u16string());
  for (uint32_t i = 0; i < count; ++i) {
    if (!mojo::internal::ReadString16(
            context, path + mojo::internal::kArrayHeaderSize + 8 * i,
            &entry->path[i])) {
      return false;
    }
  }
  if (!mojo::internal::ReadString16(context, at + 32, &entry->title)) {
    return false;
  }
  entry->creation_time = ReadTime(context, at + 40);
  return true;
}

void WriteFavicon(MessageBuilder* builder,
                  size_t at,
                  const favicon_base::FaviconUsageData& favicon) {
  mojo::internal::WriteString(builder, at + 8, favicon.favicon_url.spec());
  mojo::internal::WriteBytes(builder, at + 16, favicon.png_data);
  const size_t urls = builder->AllocateArray(
      mojo::internal::kPointerSize, static_cast<uint32_t>(favicon.urls.size()));
  builder->SetPointer(at + 24, urls);
  // The URL collection is walked without an index, so `i` counts the slots; the i++ inside the
  // offset moves on to the next slot after each URL.
  size_t i = 0;
  for (const GURL& url : favicon.urls) {
    mojo::internal::WriteString(
        builder, urls + mojo::internal::kArrayHeaderSize + 8 * i++,
        url.spec());
  }
}

bool ReadFavicon(ValidationContext* context,
                 size_t at,
                 favicon_base::FaviconUsageData* favicon) {
  if (!ReadURLText(context, at + 8, &favicon->favicon_url) ||
      !mojo::internal::ReadBytes(context, at + 16, &favicon->png_data)) {
    return false;
  }
  size_t urls = 0;
  uint32_t count = 0;
  if (!context->ReadPointer(at + 24, &urls) || urls == 0 ||
      !context->ClaimArray(urls, mojo::internal::kPointerSize, &count)) {
    return false;
  }
  // `favicon` comes from a freshly made vector, so its URL set starts empty. Repeated URLs fold
  // into one, which can leave fewer entries than `count`.
  for (uint32_t i = 0; i < count; ++i) {
    GURL url;
    if (!ReadURLText(context, urls + mojo::internal::kArrayHeaderSize + 8 * i,
                 &url)) {
      return false;
    }
    favicon->urls.insert(std::move(url));
  }
  return true;
}

}  // namespace

// Compares whole values rather than testing bits: 1 (HISTORY) and 2 (FAVORITES) pass, while their
// combination 3 and COOKIES, 4, do not. The proxy does not ask this function, so another item
// would be sent and then refused by the stub.
bool IsKnownImportItem(uint32_t value) {
  return value == importer::HISTORY || value == importer::FAVORITES;
}

namespace internal {

// The type takes bytes 16 to 19 and the services mask 20 and 21; the next pointer starts at 24 to
// stay on an 8-byte boundary. The last pointer, at 48, needs kSourceProfileSize to be at least 56.
void WriteSourceProfile(MessageBuilder* builder,
                        size_t pointer_offset,
                        const importer::SourceProfile& profile) {
  const size_t at = builder->AllocateStruct(kSourceProfileSize);
  builder->SetPointer(pointer_offset, at);
  mojo::internal::WriteString16(builder, at + 8, profile.importer_name);
  builder->WriteUint32(at + 16, static_cast<uint32_t>(profile.importer_type));
  builder->WriteUint16(at + 20, profile.services_supported);
  mojo::internal::WriteString(builder, at + 24, profile.source_path.value());
  mojo::internal::WriteString(builder, at + 32, profile.app_path.value());
  mojo::internal::WriteString(builder, at + 40, profile.locale);
  mojo::internal::WriteString(builder, at + 48, profile.profile);
}

bool ReadSourceProfile(ValidationContext* context,
                       size_t pointer_offset,
                       importer::SourceProfile* out) {
  const size_t at =
      ClaimPointedStruct(context, pointer_offset, kSourceProfileSize);
  if (at == 0) {
    return false;
  }
  // Filled locally and assigned at the very end, so a failed read leaves the caller's profile
  // unchanged.
  importer::SourceProfile profile;
  std::string source_path;
  std::string app_path;
  if (!mojo::internal::ReadString16(context, at + 8, &profile.importer_name)) {
    return false;
  }
  profile.importer_type =
      static_cast<importer::ImporterType>(context->ReadUint32(at + 16));
  profile.services_supported = context->ReadUint16(at + 20);
  if (!mojo::internal::ReadString(context, at + 24, &source_path) ||
      !mojo::internal::ReadString(context, at + 32, &app_path) ||
      !mojo::internal::ReadString(context, at + 40, &profile.locale) ||
      !mojo::internal::ReadString(context, at + 48, &profile.profile)) {
    return false;
  }
  profile.source_path = base::FilePath(source_path);
  profile.app_path = base::FilePath(app_path);
  *out = std::move(profile);
  return true;
}

}  // namespace internal

// Every proxy method ends here. The builder's contents and handles go into one message, so a
// builder serves a single call. The result of Accept is dropped: callers are not told whether the
// message was taken.
void ProfileImportObserver::Proxy_::Send(uint32_t ordinal,
                                         MessageBuilder* builder) {
  mojo::Message message(ordinal, builder->Take(), builder->TakeHandles());
  (void)sender_->Accept(&message);
}

void ProfileImportObserver::Proxy_::OnImportStart() {
  MessageBuilder builder;
  // A message without parameters still carries the 8-byte struct header, which the stub claims.
  builder.AllocateStruct(8);
  Send(kOnImportStartOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnImportFinished(
    bool succeeded,
    const std::string& error_msg) {
  MessageBuilder builder;
  // The parameter struct has to be the builder's first allocation, because the stub looks for it
  // at offset 0. Its 24 bytes are the header, the flag padded to 8 and the string pointer at 16.
  const size_t params = builder.AllocateStruct(24);
  builder.data()[params + 8] = succeeded ? 1 : 0;
  mojo::internal::WriteString(&builder, params + 16, error_msg);
  Send(kOnImportFinishedOrdinal, &builder);
}

namespace {
// The layout shared by the four messages that carry one number: 8 bytes of header, 4 of value at
// offset 8 and 4 of padding.
void WriteUint32Params(MessageBuilder* builder, uint32_t value) {
  const size_t params = builder->AllocateStruct(16);
  builder->WriteUint32(params + 8, value);
}
}  // namespace

void ProfileImportObserver::Proxy_::OnImportItemStart(
    importer::ImportItem item) {
  MessageBuilder builder;
  WriteUint32Params(&builder, item);
  Send(kOnImportItemStartOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnImportItemFinished(
    importer::ImportItem item) {
  MessageBuilder builder;
  WriteUint32Params(&builder, item);
  Send(kOnImportItemFinishedOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnHistoryImportStart(uint32_t total) {
  MessageBuilder builder;
  WriteUint32Params(&builder, total);
  Send(kOnHistoryImportStartOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnHistoryImportGroup(
    const std::vector<ImporterURLRow>& history_rows_group,
    int visit_source) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(24);
  // The number sits at 16, behind the array pointer at 8. Writing it before the array is harmless,
  // as the struct's offsets are already fixed.
  builder.WriteUint32(params + 16, static_cast<uint32_t>(visit_source));
  WriteStructArray(&builder, params + 8, history_rows_group, kURLRowSize,
                   WriteURLRow);
  Send(kOnHistoryImportGroupOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnBookmarksImportStart(
    const std::u16string& first_folder_name,
    uint32_t total) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(24);
  builder.WriteUint32(params + 16, total);
  mojo::internal::WriteString16(&builder, params + 8, first_folder_name);
  Send(kOnBookmarksImportStartOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnBookmarksImportGroup(
    const std::vector<ImportedBookmarkEntry>& bookmarks_group) {
  MessageBuilder builder;
  // The header and the array pointer alone, 16 bytes; the entries themselves lie outside the
  // struct.
  const size_t params = builder.AllocateStruct(16);
  WriteStructArray(&builder, params + 8, bookmarks_group, kBookmarkEntrySize,
                   WriteBookmark);
  Send(kOnBookmarksImportGroupOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnFaviconsImportStart(uint32_t total) {
  MessageBuilder builder;
  WriteUint32Params(&builder, total);
  Send(kOnFaviconsImportStartOrdinal, &builder);
}

void ProfileImportObserver::Proxy_::OnFaviconsImportGroup(
    const favicon_base::FaviconUsageDataList& favicons_group) {
  MessageBuilder builder;
  const size_t params = builder.AllocateStruct(16);
  WriteStructArray(&builder, params + 8, favicons_group, kFaviconSize,
                   WriteFavicon);
  Send(kOnFaviconsImportGroupOrdinal, &builder);
}

// static
bool ProfileImportObserver::Stub_::Accept(ProfileImportObserver* impl,
                                          mojo::Message* message) {
  // One context covers the whole message. The readers claim objects in the order in which the
  // writers allocated them; keep both orders alike when adding a field.
  ValidationContext context(message);
  uint32_t size = 0;
  switch (message->name()) {
    case kOnImportStartOrdinal:
      if (!context.ClaimStruct(0, 8, &size)) {
        return false;
      }
      impl->OnImportStart();
      return true;
    case kOnImportFinishedOrdinal: {
      std::string error;
      // The order matters: the struct is claimed before any of its fields is read, and || stops at
      // the first failure.
      if (!context.ClaimStruct(0, 24, &size) ||
          !mojo::internal::ReadString(&context, 16, &error)) {
        return false;
      }
      impl->OnImportFinished(context.ReadByte(8) & 1, error);
      return true;
    }
    case kOnImportItemStartOrdinal:
    case kOnImportItemFinishedOrdinal: {
      // The value is checked before the cast, so the implementation receives only HISTORY or
      // FAVORITES here.
      if (!context.ClaimStruct(0, 16, &size) ||
          !IsKnownImportItem(context.ReadUint32(8))) {
        return false;
      }
      const auto item =
          static_cast<importer::ImportItem>(context.ReadUint32(8));
      // Both ordinals share one layout, so the name is looked at again to choose the call.
      if (message->name() == kOnImportItemStartOrdinal) {
        impl->OnImportItemStart(item);
      } else {
        impl->OnImportItemFinished(item);
      }
      return true;
    }
    case kOnHistoryImportStartOrdinal:
    case kOnFaviconsImportStartOrdinal:
      if (!context.ClaimStruct(0, 16, &size)) {
        return false;
      }
      if (message->name() == kOnHistoryImportStartOrdinal) {
        impl->OnHistoryImportStart(context.ReadUint32(8));
      } else {
        impl->OnFaviconsImportStart(context.ReadUint32(8));
      }
      return true;
    case kOnHistoryImportGroupOrdinal: {
      // The group is delivered whole or not at all: one bad row refuses the message before the
      // implementation sees any of its rows. Groups from earlier messages have already been
      // delivered by then.
      std::vector<ImporterURLRow> rows;
      if (!context.ClaimStruct(0, 24, &size) ||
          !ReadStructArray(&context, 8, kURLRowSize, &rows, ReadURLRow)) {
        return false;
      }
      impl->OnHistoryImportGroup(
          rows, static_cast<int32_t>(context.ReadUint32(16)));
      return true;
    }
    case kOnBookmarksImportStartOrdinal: {
      std::u16string name;
      if (!context.ClaimStruct(0, 24, &size) ||
          !mojo::internal::ReadString16(&context, 8, &name)) {
        return false;
      }
      // Offset 16 is readable because the claim above covered all 24 bytes.
      impl->OnBookmarksImportStart(name, context.ReadUint32(16));
      return true;
    }
    case kOnBookmarksImportGroupOrdinal: {
      std::vector<ImportedBookmarkEntry> entries;
      if (!context.ClaimStruct(0, 16, &size) ||
          !ReadStructArray(&context, 8, kBookmarkEntrySize, &entries,
                           ReadBookmark)) {
        return false;
      }
      impl->OnBookmarksImportGroup(entries);
      return true;
    }
    case kOnFaviconsImportGroupOrdinal: {
      favicon_base::FaviconUsageDataList favicons;
      if (!context.ClaimStruct(0, 16, &size) ||
          !ReadStructArray(&context, 8, kFaviconSize, &favicons,
                           ReadFavicon)) {
        return false;
      }
      impl->OnFaviconsImportGroup(favicons);
      return true;
    }
    // An unknown ordinal is refused without a call to the implementation, so a new message needs
    // its own case here as well as a proxy method.
    default:
      return false;
  }
}

}  // namespace chrome::mojom
