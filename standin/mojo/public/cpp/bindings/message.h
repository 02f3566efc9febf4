// A message on a pipe: its method's ordinal and its parameter block, laid
// out as the platform's message encoding lays out structs:
//
//   - every struct starts with an 8-byte header: total size in bytes
//     (uint32, header included), then version (uint32);
//   - fields follow in declaration order, booleans packed as bits of one
//     byte, each struct padded to a multiple of 8 bytes;
//   - a pointer to another struct is 8 bytes holding the distance from the
//     pointer's own position to the struct (0 for absent), and the struct
//     lies after the one holding the pointer, 8-byte aligned;
//   - an array is an 8-byte header (size in bytes, header included, then
//     the element count) and its elements, padded to 8; a string is an
//     array of UTF-8 bytes, a string16 one of UTF-16 units;
//   - a map is a struct of two pointers, to its key array and to its value
//     array of the same length;
//   - a handle (a pending end of another pipe) is a uint32 index into the
//     message's handles, 0xFFFFFFFF for none; indices rise through the
//     message.
//
//   mojo::Message message(kApplySettingsOrdinal, std::move(bytes));
//
// Messages are values; a receiving side checks every size, offset and
// alignment before reading a byte (ValidationContext), so a malformed message
// is refused and its pipe closed.
//
// Threading: a message is used on one sequence at a time.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_MESSAGE_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_MESSAGE_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"

namespace mojo {

// Reports that the message being handled broke its interface's contract
// (the sender is then treated as compromised): the process's error handler
// (mojo/public/cpp/system/functions.h) gets `error`; without one it is
// logged at error severity.
void ReportBadMessage(std::string_view error);

// Movable, not copyable: it owns the pipe ends it carries.
class Message {
 public:
  Message() = default;
  Message(uint32_t name,
          std::vector<uint8_t> payload,
          std::vector<internal::PipeEndpoint> handles = {})
      : name_(name),
        payload_(std::move(payload)),
        handles_(std::move(handles)) {}
  // A call of an interface that never leaves the process and has no wire
  // form: the receiving stub runs `call` with its implementation.
  using Call = base::OnceCallback<void(void* impl)>;
  static Message FromCall(uint32_t name, Call call) {
    Message message;
    message.name_ = name;
    message.call_ = std::move(call);
    return message;
  }
  Message(Message&&) = default;
  Message& operator=(Message&&) = default;

  uint32_t name() const { return name_; }
  // A call with a reply carries an id that its reply repeats.
  bool expects_response() const { return expects_response_; }
  bool is_response() const { return is_response_; }
  uint64_t request_id() const { return request_id_; }
  void set_expects_response(uint64_t request_id) {
    expects_response_ = true;
    request_id_ = request_id;
  }
  void set_is_response(uint64_t request_id) {
    is_response_ = true;
    request_id_ = request_id;
  }
  // A call its caller waits on; its reply carries the flag back.
  bool is_sync() const { return is_sync_; }
  void set_is_sync(bool sync) { is_sync_ = sync; }
  bool has_call() const { return !call_.is_null(); }
  Call TakeCall() { return std::move(call_); }
  const std::vector<uint8_t>& payload() const { return payload_; }
  std::vector<internal::PipeEndpoint>* mutable_handles() { return &handles_; }

 private:
  uint32_t name_ = 0;
  bool expects_response_ = false;
  bool is_response_ = false;
  bool is_sync_ = false;
  uint64_t request_id_ = 0;
  std::vector<uint8_t> payload_;
  std::vector<internal::PipeEndpoint> handles_;
  Call call_;
};

// Takes messages; false refuses one (a malformed message), which closes the
// pipe it came on.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  [[nodiscard]] virtual bool Accept(Message* message) = 0;
};

// Also takes calls with a reply: `responder` gets the reply message.
class MessageReceiverWithResponder : public MessageReceiver {
 public:
  [[nodiscard]] virtual bool AcceptWithResponder(
      Message* message,
      std::unique_ptr<MessageReceiver> responder) = 0;
};

namespace internal {

inline constexpr size_t kStructHeaderSize = 8;
inline constexpr size_t kPointerSize = 8;
inline constexpr size_t kArrayHeaderSize = 8;
inline constexpr uint32_t kInvalidHandleIndex = 0xFFFFFFFF;
// Structs, arrays and unions nest at most this deep in a message.
inline constexpr int kMaxRecursionDepth = 200;

// Writes structs into one block in the layout above.
class MessageBuilder {
 public:
  // Appends a zeroed struct of `size` bytes (a multiple of 8) with its
  // header filled in; returns its offset.
  size_t AllocateStruct(uint32_t size, uint32_t version = 0);
  // Points the pointer at `pointer_offset` to the struct at `target_offset`.
  void SetPointer(size_t pointer_offset, size_t target_offset);
  // Appends a zeroed array of `count` elements of `element_size` bytes with
  // its header filled in; returns its offset.
  size_t AllocateArray(uint32_t element_size, uint32_t count);
  // Writes the handle field at `offset`: the next index, or the invalid
  // index for an invalid end.
  void AddHandle(size_t offset, PipeEndpoint endpoint);
  void WriteUint16(size_t offset, uint16_t value);
  void WriteUint32(size_t offset, uint32_t value);
  void WriteUint64(size_t offset, uint64_t value);
  // Offsets stay valid as the block grows; this pointer does not.
  uint8_t* data() { return bytes_.data(); }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  std::vector<PipeEndpoint> TakeHandles() { return std::move(handles_); }

 private:
  std::vector<uint8_t> bytes_;
  std::vector<PipeEndpoint> handles_;
};

// Checks one message's structs as they are read: each struct is inside the
// message, 8-byte aligned, at or after the end of what was read before, and
// at least as large as its reader needs.
class ValidationContext {
 public:
  explicit ValidationContext(const std::vector<uint8_t>& bytes)
      : bytes_(bytes) {}
  // Also hands out the message's handles.
  explicit ValidationContext(Message* message)
      : bytes_(message->payload()), handles_(message->mutable_handles()) {}

  // The struct at `offset` has a valid header of at least `min_size` bytes
  // and claims a range of its own; on success `*size` is its claimed size.
  [[nodiscard]] bool ClaimStruct(size_t offset, size_t min_size, uint32_t* size);
  // Follows the pointer at `pointer_offset` (inside a claimed struct):
  // `*target` is the struct's offset, or 0 for a null pointer.
  [[nodiscard]] bool ReadPointer(size_t pointer_offset, size_t* target);
  // The array at `offset` holds elements of `element_size` bytes inside the
  // message and claims its range; on success `*count` is its length.
  [[nodiscard]] bool ClaimArray(size_t offset,
                                size_t element_size,
                                uint32_t* count);
  // Takes the handle whose index is at `offset` (inside a claimed struct):
  // an index past the handles or not above the last one taken fails; the
  // invalid index gives an invalid end.
  [[nodiscard]] bool ClaimHandle(size_t offset, PipeEndpoint* endpoint);

  uint16_t ReadUint16(size_t offset) const;
  uint32_t ReadUint32(size_t offset) const;
  uint64_t ReadUint64(size_t offset) const;
  uint8_t ReadByte(size_t offset) const { return bytes_[offset]; }

  // A reader going one level into a struct, array or union calls Enter
  // first and Leave after; Enter past kMaxRecursionDepth levels fails.
  [[nodiscard]] bool EnterNested();
  void LeaveNested() { --depth_; }

  // Why the message was refused, when a reader says (the first reason
  // counts); logged at error severity.
  void SetError(std::string_view error);
  const std::string& error() const { return error_; }

 private:
  const std::vector<uint8_t>& bytes_;
  std::vector<PipeEndpoint>* const handles_ = nullptr;
  int depth_ = 0;
  std::string error_;
  // Handles below this index are taken.
  size_t next_handle_ = 0;
  // Everything before this offset is claimed.
  size_t claimed_end_ = 0;
};

}  // namespace internal

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_MESSAGE_H_
