#include "base/rand_util.h"

#include <limits>

#include <openssl/rand.h>

#include "base/check.h"

namespace base {

void RandBytes(span<uint8_t> output) {
  RandBytes(output.data(), output.size());
}

void RandBytes(void* output, size_t output_length) {
  auto* out = static_cast<unsigned char*>(output);
  // RAND_bytes takes an int length.
  constexpr size_t kChunk = 1 << 30;
  while (output_length > 0) {
    size_t n = output_length < kChunk ? output_length : kChunk;
    CHECK_EQ(RAND_bytes(out, static_cast<int>(n)), 1)
        << "the secure random source failed";
    out += n;
    output_length -= n;
  }
}

uint64_t RandUint64() {
  uint64_t value;
  RandBytes(&value, sizeof(value));
  return value;
}

int RandInt(int min, int max) {
  CHECK_LE(min, max);
  uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  return static_cast<int>(static_cast<int64_t>(min) +
                          static_cast<int64_t>(RandGenerator(range)));
}

double RandDouble() {
  // The top 53 bits fill a double's mantissa exactly, so every value is
  // equally likely and 1.0 cannot occur.
  return static_cast<double>(RandUint64() >> 11) * 0x1.0p-53;
}

uint64_t RandGenerator(uint64_t range) {
  CHECK_GT(range, 0u);
  // Values at or above the largest multiple of `range` would make the low
  // remainders more likely; draw again instead.
  uint64_t max_acceptable = std::numeric_limits<uint64_t>::max() -
                            std::numeric_limits<uint64_t>::max() % range;
  uint64_t value;
  do {
    value = RandUint64();
  } while (value >= max_acceptable);
  return value % range;
}

}  // namespace base
