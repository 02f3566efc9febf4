// Strings, byte arrays and pipe ends in the message layout of message.h,
// for the hand-written proxies and stubs of interfaces. Every reader is the
// validating one: it fails on anything out of place and leaves `*out` as
// it was.
//
// Threading: as MessageBuilder and ValidationContext.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_SERIALIZATION_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_SERIALIZATION_H_

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"
#include "url/gurl.h"

namespace mojo::internal {

// Each appends the array after what is built and points the pointer at
// `pointer_offset` to it.
void WriteString(MessageBuilder* builder,
                 size_t pointer_offset,
                 std::string_view text);
void WriteString16(MessageBuilder* builder,
                   size_t pointer_offset,
                   std::u16string_view text);
void WriteBytes(MessageBuilder* builder,
                size_t pointer_offset,
                const std::vector<uint8_t>& bytes);
// An array of string pointers, each string after the array in order.
void WriteStringArray(MessageBuilder* builder,
                      size_t pointer_offset,
                      const std::vector<std::string>& texts);

// Required fields: a null pointer fails.
[[nodiscard]] bool ReadString(ValidationContext* context,
                              size_t pointer_offset,
                              std::string* out);
[[nodiscard]] bool ReadString16(ValidationContext* context,
                                size_t pointer_offset,
                                std::u16string* out);
[[nodiscard]] bool ReadBytes(ValidationContext* context,
                             size_t pointer_offset,
                             std::vector<uint8_t>* out);
// The array and each of its strings are required; the array may be empty.
[[nodiscard]] bool ReadStringArray(ValidationContext* context,
                                   size_t pointer_offset,
                                   std::vector<std::string>* out);

// The struct of at least `size` bytes that the pointer at `pointer_offset`
// points to; 0 when the pointer is null or the struct does not validate (no
// pointed struct starts at 0, where the parameters are).
[[nodiscard]] size_t ClaimPointedStruct(ValidationContext* context,
                                        size_t pointer_offset,
                                        uint32_t size);

// A required handle: an invalid one fails.
[[nodiscard]] bool ReadRequiredHandle(ValidationContext* context,
                                      size_t offset,
                                      PipeEndpoint* out);

// The parameter block at offset 0 of a message, of at least `size` bytes.
[[nodiscard]] bool ClaimParameters(ValidationContext* context, uint32_t size);

// A URL travels as its spec; an invalid URL, or one longer than
// url::kMaxURLChars, is written as the empty string. The reader refuses a
// spec over that length or one that does not parse (the empty string reads
// as the empty URL).
void WriteURL(MessageBuilder* builder, size_t pointer_offset, const GURL& url);
[[nodiscard]] bool ReadURL(ValidationContext* context,
                           size_t pointer_offset,
                           GURL* out);

// An array of pointers to records, each written by
// `write(builder, element_pointer_offset, item)` after the array.
template <typename T, typename Write>
void WritePointerArray(MessageBuilder* builder,
                       size_t pointer_offset,
                       const std::vector<T>& items,
                       Write write) {
  const size_t array =
      builder->AllocateArray(kPointerSize, static_cast<uint32_t>(items.size()));
  builder->SetPointer(pointer_offset, array);
  for (size_t i = 0; i < items.size(); ++i) {
    write(builder, array + kArrayHeaderSize + kPointerSize * i, items[i]);
  }
}

inline constexpr char kNullInArrayError[] =
    "null in array expecting valid pointers";

// The required array of required record pointers at `pointer_offset`;
// `read(context, element_pointer_offset, &item)` reads each element. A null
// element is refused with kNullInArrayError.
template <typename T, typename Read>
[[nodiscard]] bool ReadPointerArray(ValidationContext* context,
                                    size_t pointer_offset,
                                    std::vector<T>* out,
                                    Read read) {
  size_t array = 0;
  uint32_t count = 0;
  if (!context->ReadPointer(pointer_offset, &array) || array == 0 ||
      !context->ClaimArray(array, kPointerSize, &count) ||
      !context->EnterNested()) {
    return false;
  }
  std::vector<T> items(count);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t element = array + kArrayHeaderSize + kPointerSize * i;
    size_t target = 0;
    if (!context->ReadPointer(element, &target)) {
      return false;
    }
    if (target == 0) {
      context->SetError(kNullInArrayError);
      return false;
    }
    if (!read(context, element, &items[i])) {
      return false;
    }
  }
  context->LeaveNested();
  *out = std::move(items);
  return true;
}

// A union field inline in its struct: 16 bytes, its size (16), its tag, and
// 8 bytes of value (a pointer for a record member). An absent union is 16
// zero bytes.
inline constexpr uint32_t kUnionSize = 16;
void WriteUnionHeader(MessageBuilder* builder, size_t offset, uint32_t tag);
// `*present` is false for an absent union; a size other than 0 or 16, or a
// size of 0 with anything else set, fails. REQUIRES: the 16 bytes lie in a
// claimed struct.
[[nodiscard]] bool ReadUnionHeader(ValidationContext* context,
                                   size_t offset,
                                   bool* present,
                                   uint32_t* tag);

// An interface endpoint (a pending remote): 8 bytes, the handle index then
// the interface version. A receiver is a bare handle index (AddHandle,
// ReadRequiredHandle).
void WriteInterfaceEndpoint(MessageBuilder* builder,
                            size_t offset,
                            PipeEndpoint endpoint,
                            uint32_t version = 0);
// A required endpoint with the invalid index fails.
[[nodiscard]] bool ReadInterfaceEndpoint(ValidationContext* context,
                                         size_t offset,
                                         bool required,
                                         PipeEndpoint* out,
                                         uint32_t* version = nullptr);

// Sends what `builder` holds, its handles included, as the call `name`.
// A remote's sender takes every message.
void SendMessage(MessageReceiver* sender,
                 uint32_t name,
                 MessageBuilder builder);

// The responder of a call with a reply: runs `read` on the reply, whose
// false (a reply that does not validate) closes the pipe.
class ReplyReader : public MessageReceiver {
 public:
  explicit ReplyReader(base::OnceCallback<bool(Message*)> read)
      : read_(std::move(read)) {}
  bool Accept(Message* message) override {
    return std::move(read_).Run(message);
  }

 private:
  base::OnceCallback<bool(Message*)> read_;
};

// The call `name` with an empty parameter struct.
void SendEmptyMessage(MessageReceiver* sender, uint32_t name);
// The call `name` with an empty parameter struct whose reply goes to `read`,
// as ReplyReader runs it.
void SendEmptyMessageWithReply(MessageReceiverWithResponder* sender,
                               uint32_t name,
                               base::OnceCallback<bool(Message*)> read);

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_SERIALIZATION_H_
