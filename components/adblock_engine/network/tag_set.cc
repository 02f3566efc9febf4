/*
 * Hashes tags with the set's own seed and applies unions and differences to the stored texts.
 */
#include "components/adblock_engine/network/tag_set.h"

#include <random>

namespace adblock {

size_t TagSet::SeededHash::operator()(std::string_view text) const {
  uint64_t h = seed ^ 0xCBF29CE484222325ull;
  // Reading bytes as unsigned keeps the hash independent of whether char is signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  h ^= h >> 31;
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

TagSet::TagSet()
    : tags_(0,
            SeededHash{(static_cast<uint64_t>(std::random_device()()) << 32) ^
                       std::random_device()()}) {}

void TagSet::Enable(std::span<const std::string_view> tags) {
  for (std::string_view tag : tags)
    tags_.emplace(tag);
}

void TagSet::Disable(std::span<const std::string_view> tags) {
  for (std::string_view tag : tags) {
    // A tag that is not enabled is ignored, and the lookup needs no temporary std::string.
    if (auto it = tags_.find(tag); it != tags_.end())
      tags_.erase(it);
  }
}

}  // namespace adblock
