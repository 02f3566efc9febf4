/*
 * Builds messages as little-endian bytes and checks incoming ones as they are read. MessageBuilder
 * appends structs and arrays and hands back offsets, not addresses, because its buffer may move as
 * it grows. ValidationContext claims structs and arrays in order, and claimed_end_ only moves
 * forward, so no byte is claimed twice. Claims must come first, since the plain integer reads do
 * no range check of their own.
 */
#include "mojo/public/cpp/bindings/message.h"

#include <string.h>

#include <algorithm>
#include <limits>

#include "base/check.h"
#include "base/logging.h"

namespace mojo::internal {

namespace {

void StoreUint32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

// Works from the highest byte down: the bytes 2, 1 with a width of 2 give 1, then 1 * 256 + 2 =
// 258. The caller must ensure that offset + width is within bytes.
uint64_t ReadLittleEndian(const std::vector<uint8_t>& bytes,
                          size_t offset,
                          int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | bytes[offset + i];
  }
  return value;
}

size_t RoundUp8(size_t size) {
  return (size + 7) & ~size_t{7};
}

}  // namespace

size_t MessageBuilder::AllocateStruct(uint32_t size, uint32_t version) {
  CHECK_GE(size, kStructHeaderSize);
  CHECK_EQ(0u, size % 8);
  const size_t offset = bytes_.size();
  // The new bytes are zero, so fields left unwritten read as zero and unset pointers as null.
  bytes_.resize(offset + size, 0);
  StoreUint32(bytes_.data() + offset, size);
  StoreUint32(bytes_.data() + offset + 4, version);
  return offset;
}

void MessageBuilder::SetPointer(size_t pointer_offset, size_t target_offset) {
  // The distance counts from the pointer field itself: a field at 8 and a target at 16 store 8. It
  // must be positive, as 0 means null.
  CHECK_GT(target_offset, pointer_offset);
  uint64_t distance = target_offset - pointer_offset;
  for (int i = 0; i < 8; ++i) {
    bytes_[pointer_offset + i] = static_cast<uint8_t>(distance >> (8 * i));
  }
}

size_t MessageBuilder::AllocateArray(uint32_t element_size, uint32_t count) {
  // Computed in 64 bits so that a large count cannot wrap before the check. The stored size leaves
  // out padding: three two-byte elements record 14 but take up 16.
  const uint64_t size = kArrayHeaderSize + uint64_t{element_size} * count;
  CHECK_LE(size, std::numeric_limits<uint32_t>::max());
  const size_t offset = bytes_.size();
  bytes_.resize(offset + RoundUp8(size), 0);
  StoreUint32(bytes_.data() + offset, static_cast<uint32_t>(size));
  StoreUint32(bytes_.data() + offset + 4, count);
  return offset;
}

// The bytes carry only an index into handles_. ClaimHandle() does not go back to lower indexes, so
// handles must be added in the order they are read.
void MessageBuilder::AddHandle(size_t offset, PipeEndpoint endpoint) {
  if (!endpoint.is_valid()) {
    WriteUint32(offset, kInvalidHandleIndex);
    return;
  }
  WriteUint32(offset, static_cast<uint32_t>(handles_.size()));
  handles_.push_back(std::move(endpoint));
}

void MessageBuilder::WriteUint16(size_t offset, uint16_t value) {
  bytes_[offset] = static_cast<uint8_t>(value);
  bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void MessageBuilder::WriteUint32(size_t offset, uint32_t value) {
  StoreUint32(bytes_.data() + offset, value);
}

void MessageBuilder::WriteUint64(size_t offset, uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    bytes_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

uint16_t ValidationContext::ReadUint16(size_t offset) const {
  return static_cast<uint16_t>(ReadLittleEndian(bytes_, offset, 2));
}

uint32_t ValidationContext::ReadUint32(size_t offset) const {
  return static_cast<uint32_t>(ReadLittleEndian(bytes_, offset, 4));
}

uint64_t ValidationContext::ReadUint64(size_t offset) const {
  return ReadLittleEndian(bytes_, offset, 8);
}

bool ValidationContext::ClaimArray(size_t offset,
                                   size_t element_size,
                                   uint32_t* count) {
  // The offset is compared with the buffer size before the subtraction, which is unsigned and
  // would otherwise wrap.
  if (offset % 8 != 0 || offset < claimed_end_ || offset > bytes_.size() ||
      bytes_.size() - offset < kArrayHeaderSize) {
    return false;
  }
  const uint32_t size = ReadUint32(offset);
  const uint32_t elements = ReadUint32(offset + 4);
  if (size < kArrayHeaderSize ||
      uint64_t{size} != kArrayHeaderSize + uint64_t{element_size} * elements ||
      size > bytes_.size() - offset) {
    return false;
  }
  // The last array may lack its padding: size 14 at the start of a 14-byte message rounds to 16,
  // so the end is held to the message.
  claimed_end_ = std::min(bytes_.size(), offset + RoundUp8(size));
  *count = elements;
  return true;
}

bool ValidationContext::ClaimHandle(size_t offset, PipeEndpoint* endpoint) {
  if (offset + 4 > claimed_end_) {
    return false;
  }
  const uint32_t index = ReadUint32(offset);
  // An absent handle counts as success here, so a caller that needs one must check the endpoint.
  if (index == kInvalidHandleIndex) {
    *endpoint = PipeEndpoint();
    return true;
  }
  if (!handles_ || index < next_handle_ || index >= handles_->size()) {
    return false;
  }
  next_handle_ = index + 1;
  *endpoint = std::move((*handles_)[index]);
  return true;
}

bool ValidationContext::ClaimStruct(size_t offset,
                                    size_t min_size,
                                    uint32_t* size) {
  if (offset % 8 != 0 || offset < claimed_end_ ||
      offset > bytes_.size() ||
      bytes_.size() - offset < kStructHeaderSize) {
    return false;
  }
  const uint32_t claimed = ReadUint32(offset);
  // A struct larger than min_size is accepted and claimed whole: 24 passes where 16 is needed.
  if (claimed < min_size || claimed % 8 != 0 ||
      claimed > bytes_.size() - offset) {
    return false;
  }
  claimed_end_ = offset + claimed;
  *size = claimed;
  return true;
}

bool ValidationContext::ReadPointer(size_t pointer_offset, size_t* target) {
  if (pointer_offset + kPointerSize > claimed_end_) {
    return false;
  }
  uint64_t distance = 0;
  for (int i = 7; i >= 0; --i) {
    distance = (distance << 8) | bytes_[pointer_offset + i];
  }
  if (distance == 0) {
    *target = 0;
    return true;
  }
  // Beyond the message is refused below; this keeps the sum in range.
  if (distance > bytes_.size()) {
    return false;
  }
  *target = pointer_offset + static_cast<size_t>(distance);
  // Only the start is judged; whether the target fits is left to the claim that follows. A false
  // return may leave the refused offset in target.
  return *target >= claimed_end_ && *target % 8 == 0;
}

bool ValidationContext::EnterNested() {
  if (depth_ >= kMaxRecursionDepth) {
    SetError("recursion depth limit exceeded");
    return false;
  }
  ++depth_;
  return true;
}

void ValidationContext::SetError(std::string_view error) {
  if (!error_.empty()) {
    return;
  }
  error_ = std::string(error);
  LOG(ERROR) << "Message refused: " << error_;
}

}  // namespace mojo::internal
