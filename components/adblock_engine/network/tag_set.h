// TagSet: the engine's enabled tags, texts compared byte for byte. Hashed
// with a seed of its own, chosen at random when the set is made, so list
// authors cannot aim collisions at it.
//
//   tags.Enable(std::span(names));
//   if (tags.Contains("annoyances")) ...
//
// Used on the engine's sequence only.

#ifndef COMPONENTS_ADBLOCK_ENGINE_NETWORK_TAG_SET_H_
#define COMPONENTS_ADBLOCK_ENGINE_NETWORK_TAG_SET_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace adblock {

class TagSet {
 public:
  TagSet();
  TagSet(TagSet&&) = default;
  TagSet& operator=(TagSet&&) = default;

  bool empty() const { return tags_.empty(); }
  size_t size() const { return tags_.size(); }
  bool Contains(std::string_view tag) const {
    return !tags_.empty() && tags_.find(tag) != tags_.end();
  }
  // Adds every given tag (the union).
  void Enable(std::span<const std::string_view> tags);
  // Removes every given tag (the difference).
  void Disable(std::span<const std::string_view> tags);

 private:
  struct SeededHash {
    using is_transparent = void;
    uint64_t seed = 0;
    size_t operator()(std::string_view text) const;
  };
  std::unordered_set<std::string, SeededHash, std::equal_to<>> tags_;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_NETWORK_TAG_SET_H_
