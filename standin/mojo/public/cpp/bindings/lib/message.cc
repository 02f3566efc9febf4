#include "mojo/public/cpp/bindings/message.h"

#include <string.h>

#include <limits>

#include "base/check.h"

namespace mojo::internal {

namespace {

void WriteUint32(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

}  // namespace

size_t MessageBuilder::AllocateStruct(uint32_t size, uint32_t version) {
  CHECK_GE(size, kStructHeaderSize);
  CHECK_EQ(0u, size % 8);
  const size_t offset = bytes_.size();
  bytes_.resize(offset + size, 0);
  WriteUint32(bytes_.data() + offset, size);
  WriteUint32(bytes_.data() + offset + 4, version);
  return offset;
}

void MessageBuilder::SetPointer(size_t pointer_offset, size_t target_offset) {
  CHECK_GT(target_offset, pointer_offset);
  uint64_t distance = target_offset - pointer_offset;
  for (int i = 0; i < 8; ++i) {
    bytes_[pointer_offset + i] = static_cast<uint8_t>(distance >> (8 * i));
  }
}

uint32_t ValidationContext::ReadUint32(size_t offset) const {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | bytes_[offset + i];
  }
  return value;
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
  return *target >= claimed_end_ && *target % 8 == 0;
}

}  // namespace mojo::internal
