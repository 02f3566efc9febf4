// Random numbers from the operating system's cryptographically secure source,
// fit for tokens, keys and nonces.
//
//   uint64_t nonce = base::RandUint64();
//   std::array<uint8_t, 32> key;
//   base::RandBytes(key);
//
// The source failing is unrecoverable (CHECK): no caller could fall back to
// weaker randomness safely. Threading: any thread.

#ifndef BASE_RAND_UTIL_H_
#define BASE_RAND_UTIL_H_

#include <stddef.h>
#include <stdint.h>

#include "base/containers/span.h"

namespace base {

void RandBytes(span<uint8_t> output);
void RandBytes(void* output, size_t output_length);

uint64_t RandUint64();

// Uniform in [min, max], both included. REQUIRES: min <= max (checked).
int RandInt(int min, int max);

// Uniform in [0, 1).
double RandDouble();

// Uniform in [0, range). REQUIRES: range > 0 (checked).
uint64_t RandGenerator(uint64_t range);

}  // namespace base

#endif  // BASE_RAND_UTIL_H_
