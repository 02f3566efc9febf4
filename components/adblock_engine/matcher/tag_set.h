// TagSet: the engine's enabled tags, texts compared byte for byte. Hashed
// with a seed of its own, drawn at random when the first tag is added, so
// list authors cannot aim collisions at it; an empty set costs nothing.
//
//   tags.Enable(std::span(names));
//   if (tags.Contains("annoyances")) ...
//
// Used on the engine's sequence only.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_TAG_SET_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_TAG_SET_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace adblock {

struct SeededTextHash {
  using is_transparent = void;
  uint64_t seed = 0;
  size_t operator()(std::string_view text) const;
};

class TagSet {
 public:
  TagSet() = default;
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
  using Set = std::unordered_set<std::string, SeededTextHash, std::equal_to<>>;
  Set tags_;
  bool seeded_ = false;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_TAG_SET_H_
