/*
 * Hashes byte strings in two ways, with one overload of each forwarding to the other so that text
 * and raw bytes agree.
 */
#include "base/hash/hash.h"

#include <functional>

namespace base {

size_t Hash(std::string_view data) {
  return std::hash<std::string_view>()(data);
}

size_t Hash(span<const uint8_t> data) {
  return Hash(std::string_view(reinterpret_cast<const char*>(data.data()),
                               data.size()));
}

uint32_t PersistentHash(span<const uint8_t> data) {
  // Empty input returns this starting value. The xor must precede the multiplication, which wraps
  // modulo 2^32.
  uint32_t hash = 2166136261u;
  for (uint8_t byte : data) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return hash;
}

uint32_t PersistentHash(std::string_view data) {
  return PersistentHash(span<const uint8_t>(
      reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

}  // namespace base
