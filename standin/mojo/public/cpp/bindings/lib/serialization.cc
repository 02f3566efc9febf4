/*
 * Writes and validates strings, arrays, URLs, unions and pipe ends in the message layout, and
 * sends finished calls. A writer appends an array to the MessageBuilder and sets the pointer field
 * that refers to it. A reader follows that pointer, claims the array or struct through the
 * ValidationContext before reading it, and fills a local that moves to the output on success. Byte
 * arrays, string arrays and URLs are built on the string functions and share their checks. The
 * send helpers wrap the built bytes and handles in a Message and pass it to the sender.
 */
#include "mojo/public/cpp/bindings/lib/serialization.h"

#include <string.h>

#include <memory>
#include <utility>

#include "url/url_constants.h"

namespace mojo::internal {

namespace {

// A parameter struct's header and nothing else.
constexpr uint32_t kEmptyParamsSize = 8;

// The array's elements' offset, or 0 when the pointer is null or the array
// does not validate.
size_t ClaimPointedArray(ValidationContext* context,
                         size_t pointer_offset,
                         size_t element_size,
                         uint32_t* count) {
  size_t target = 0;
  if (!context->ReadPointer(pointer_offset, &target) || target == 0 ||
      !context->ClaimArray(target, element_size, count)) {
    return 0;
  }
  // Never 0 on success, even for an array without elements, so callers can tell an empty array
  // from a failure.
  return target + kArrayHeaderSize;
}

}  // namespace

void WriteString(MessageBuilder* builder,
                 size_t pointer_offset,
                 std::string_view text) {
  const size_t array =
      builder->AllocateArray(1, static_cast<uint32_t>(text.size()));
  // An empty view may have a null data(), which memcpy must not be given. The pointer is still set
  // below, because ReadString refuses a null one.
  if (!text.empty()) {
    memcpy(builder->data() + array + kArrayHeaderSize, text.data(),
           text.size());
  }
  builder->SetPointer(pointer_offset, array);
}

void WriteString16(MessageBuilder* builder,
                   size_t pointer_offset,
                   std::u16string_view text) {
  const size_t array =
      builder->AllocateArray(2, static_cast<uint32_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    // The count is in 16-bit units, not bytes: for two units, they go 0 and 2 bytes past the
    // header.
    builder->WriteUint16(array + kArrayHeaderSize + 2 * i, text[i]);
  }
  builder->SetPointer(pointer_offset, array);
}

void WriteBytes(MessageBuilder* builder,
                size_t pointer_offset,
                const std::vector<uint8_t>& bytes) {
  // The view carries its length, so zero bytes inside the data are kept.
  WriteString(builder, pointer_offset,
              std::string_view(reinterpret_cast<const char*>(bytes.data()),
                               bytes.size()));
}

void WriteStringArray(MessageBuilder* builder,
                      size_t pointer_offset,
                      const std::vector<std::string>& texts) {
  // The block of pointers is allocated before any string, so the strings follow it in index order,
  // the order in which ReadStringArray claims them.
  const size_t array =
      builder->AllocateArray(kPointerSize, static_cast<uint32_t>(texts.size()));
  builder->SetPointer(pointer_offset, array);
  for (size_t i = 0; i < texts.size(); ++i) {
    WriteString(builder, array + kArrayHeaderSize + kPointerSize * i, texts[i]);
  }
}

bool ReadString(ValidationContext* context,
                size_t pointer_offset,
                std::string* out) {
  uint32_t count = 0;
  const size_t at = ClaimPointedArray(context, pointer_offset, 1, &count);
  if (at == 0) {
    return false;
  }
  // Sized only after ClaimArray has accepted the count, which comes from the message.
  std::string text(count, '\0');
  for (uint32_t i = 0; i < count; ++i) {
    text[i] = static_cast<char>(context->ReadByte(at + i));
  }
  *out = std::move(text);
  return true;
}

bool ReadString16(ValidationContext* context,
                  size_t pointer_offset,
                  std::u16string* out) {
  uint32_t count = 0;
  const size_t at = ClaimPointedArray(context, pointer_offset, 2, &count);
  if (at == 0) {
    return false;
  }
  std::u16string text(count, u'\0');
  for (uint32_t i = 0; i < count; ++i) {
    text[i] = context->ReadUint16(at + 2 * i);
  }
  *out = std::move(text);
  return true;
}

bool ReadBytes(ValidationContext* context,
               size_t pointer_offset,
               std::vector<uint8_t>* out) {
  std::string text;
  if (!ReadString(context, pointer_offset, &text)) {
    return false;
  }
  // Converting char to uint8_t wraps modulo 256, so a char of -1 comes back as byte 255.
  out->assign(text.begin(), text.end());
  return true;
}

bool ReadStringArray(ValidationContext* context,
                     size_t pointer_offset,
                     std::vector<std::string>* out) {
  uint32_t count = 0;
  const size_t at =
      ClaimPointedArray(context, pointer_offset, kPointerSize, &count);
  if (at == 0) {
    return false;
  }
  // If the third string fails, the two already read are discarded with this local and the caller's
  // vector is unchanged.
  std::vector<std::string> texts(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (!ReadString(context, at + kPointerSize * i, &texts[i])) {
      return false;
    }
  }
  *out = std::move(texts);
  return true;
}

size_t ClaimPointedStruct(ValidationContext* context,
                          size_t pointer_offset,
                          uint32_t size) {
  size_t target = 0;
  uint32_t claimed = 0;
  if (!context->ReadPointer(pointer_offset, &target) || target == 0 ||
      !context->ClaimStruct(target, size, &claimed)) {
    return 0;
  }
  return target;
}

bool ReadRequiredHandle(ValidationContext* context,
                        size_t offset,
                        PipeEndpoint* out) {
  PipeEndpoint endpoint;
  // ClaimHandle can succeed and still yield an invalid endpoint for an absent handle, so a
  // required handle needs the second test.
  if (!context->ClaimHandle(offset, &endpoint) || !endpoint.is_valid()) {
    return false;
  }
  *out = std::move(endpoint);
  return true;
}

bool ClaimParameters(ValidationContext* context, uint32_t size) {
  uint32_t claimed = 0;
  return context->ClaimStruct(0, size, &claimed);
}

void WriteURL(MessageBuilder* builder, size_t pointer_offset, const GURL& url) {
  const bool sendable =
      url.is_valid() && url.possibly_invalid_spec().size() <= url::kMaxURLChars;
  // An invalid GURL must not be asked for its spec(), so the empty string is substituted before
  // that call.
  WriteString(builder, pointer_offset, sendable ? url.spec() : std::string());
}

bool ReadURL(ValidationContext* context, size_t pointer_offset, GURL* out) {
  std::string spec;
  if (!ReadString(context, pointer_offset, &spec)) {
    return false;
  }
  // Tested before parsing, so an overlong spec is never parsed. A spec of exactly kMaxURLChars
  // passes, as it does in WriteURL.
  if (spec.size() > url::kMaxURLChars) {
    context->SetError("URL over the length limit");
    return false;
  }
  GURL url(spec);
  // GURL counts an empty spec as invalid, yet WriteURL sends one for a URL it can't send. Without
  // this exemption such a message would be refused instead of giving an empty URL.
  if (!spec.empty() && !url.is_valid()) {
    context->SetError("invalid URL");
    return false;
  }
  *out = std::move(url);
  return true;
}

// Fills the first 8 of the 16 bytes; the value at offset + 8 is left to the caller.
void WriteUnionHeader(MessageBuilder* builder, size_t offset, uint32_t tag) {
  builder->WriteUint32(offset, kUnionSize);
  builder->WriteUint32(offset + 4, tag);
}

bool ReadUnionHeader(ValidationContext* context,
                     size_t offset,
                     bool* present,
                     uint32_t* tag) {
  const uint32_t size = context->ReadUint32(offset);
  if (size == 0) {
    // An absent union must be zero throughout: after the size, the 4 tag bytes and the 8 value
    // bytes are checked. The tag output is not set in this case, so callers must look at the
    // presence flag first.
    if (context->ReadUint32(offset + 4) != 0 ||
        context->ReadUint64(offset + 8) != 0) {
      return false;
    }
    *present = false;
    return true;
  }
  if (size != kUnionSize) {
    return false;
  }
  *present = true;
  *tag = context->ReadUint32(offset + 4);
  return true;
}

void WriteInterfaceEndpoint(MessageBuilder* builder,
                            size_t offset,
                            PipeEndpoint endpoint,
                            uint32_t version) {
  builder->AddHandle(offset, std::move(endpoint));
  builder->WriteUint32(offset + 4, version);
}

bool ReadInterfaceEndpoint(ValidationContext* context,
                           size_t offset,
                           bool required,
                           PipeEndpoint* out,
                           uint32_t* version) {
  PipeEndpoint endpoint;
  // An optional endpoint may be absent: the read then succeeds and the output becomes an invalid
  // endpoint.
  if (!context->ClaimHandle(offset, &endpoint) ||
      (required && !endpoint.is_valid())) {
    return false;
  }
  if (version) {
    *version = context->ReadUint32(offset + 4);
  }
  *out = std::move(endpoint);
  return true;
}

void SendMessage(MessageReceiver* sender,
                 uint32_t name,
                 MessageBuilder builder) {
  // A separate statement fixes the order: the handles leave the builder before its bytes. As
  // arguments of one constructor call, the two could be evaluated in either order.
  std::vector<PipeEndpoint> handles = builder.TakeHandles();
  Message message(name, builder.Take(), std::move(handles));
  (void)sender->Accept(&message);
}

void SendEmptyMessage(MessageReceiver* sender, uint32_t name) {
  MessageBuilder builder;
  // Even a call without parameters carries the 8-byte header, so the receiving side has a struct
  // to claim at offset 0.
  builder.AllocateStruct(kEmptyParamsSize);
  SendMessage(sender, name, std::move(builder));
}

void SendEmptyMessageWithReply(MessageReceiverWithResponder* sender,
                               uint32_t name,
                               base::OnceCallback<bool(Message*)> read) {
  // The OnceCallback moves into a ReplyReader owned by the responder, so it can serve a single
  // reply.
  MessageBuilder builder;
  builder.AllocateStruct(kEmptyParamsSize);
  Message message(name, builder.Take());
  (void)sender->AcceptWithResponder(
      &message, std::make_unique<ReplyReader>(std::move(read)));
}

}  // namespace mojo::internal
