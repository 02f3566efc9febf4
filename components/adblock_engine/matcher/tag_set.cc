/*
 * Hashes texts with an FNV-1a style loop that starts from the seed, and applies whole batches of
 * tags to the set.
 */
#include "components/adblock_engine/matcher/tag_set.h"

#include <random>

namespace adblock {

size_t SeededTextHash::operator()(std::string_view text) const {
  uint64_t h = seed ^ 0xCBF29CE484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  h ^= h >> 31;
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

void TagSet::Enable(std::span<const std::string_view> tags) {
  // An empty batch draws no seed. Replacing the set loses nothing, because tags are added only
  // below, after the seed is in place.
  if (!seeded_ && !tags.empty()) {
    std::random_device random;
    const uint64_t seed = (static_cast<uint64_t>(random()) << 32) ^ random();
    tags_ = Set(0, SeededTextHash{seed});
    seeded_ = true;
  }
  for (std::string_view tag : tags)
    tags_.emplace(tag);
}

void TagSet::Disable(std::span<const std::string_view> tags) {
  for (std::string_view tag : tags) {
    if (auto it = tags_.find(tag); it != tags_.end())
      tags_.erase(it);
  }
}

}  // namespace adblock
