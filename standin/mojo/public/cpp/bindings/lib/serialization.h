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

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_SERIALIZATION_H_
