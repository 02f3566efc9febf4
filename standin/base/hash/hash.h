// Hashes of byte strings.
//
//   size_t bucket = base::Hash(host) % kBuckets;        // In memory only.
//   uint32_t stored = base::PersistentHash(file_name);  // Written to disk.
//
// Hash() may change between builds; never store it. PersistentHash() is
// 32-bit FNV-1a and stays fixed, so values written to files keep matching.
// Neither resists deliberate collisions. Threading: pure functions.

#ifndef BASE_HASH_HASH_H_
#define BASE_HASH_HASH_H_

#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/containers/span.h"

namespace base {

size_t Hash(std::string_view data);
size_t Hash(span<const uint8_t> data);

uint32_t PersistentHash(std::string_view data);
uint32_t PersistentHash(span<const uint8_t> data);

}  // namespace base

#endif  // BASE_HASH_HASH_H_
