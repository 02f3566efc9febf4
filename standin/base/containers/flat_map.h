// A map kept as a sorted vector of (key, value) pairs: compact, fast to
// iterate and to look up (O(log n)), slow to change (O(n) per insert or
// erase). Build it in one go from a vector where possible.
//
//   base::flat_map<std::string, int> counts = {{"b", 2}, {"a", 1}};
//   counts["c"] = 3;
//   auto it = counts.find(std::string_view("a"));
//
// Unlike std::map the key is not const inside the pair; changing it breaks
// the order (don't). The default comparator std::less<> is transparent.
// Construction from a range with duplicate keys keeps the first of each.
// Any insert or erase invalidates iterators and references. Threading: as
// std::vector.

#ifndef BASE_CONTAINERS_FLAT_MAP_H_
#define BASE_CONTAINERS_FLAT_MAP_H_

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/containers/flat_tree.h"

namespace base {

namespace internal {
struct FirstKey {
  template <typename Pair>
  const auto& operator()(const Pair& p) const {
    return p.first;
  }
};
}  // namespace internal

template <typename Key,
          typename Mapped,
          typename Compare = std::less<>,
          typename Container = std::vector<std::pair<Key, Mapped>>>
class flat_map
    : public internal::flat_tree<Key, internal::FirstKey, Compare, Container> {
  using tree = internal::flat_tree<Key, internal::FirstKey, Compare, Container>;

 public:
  using mapped_type = Mapped;
  using typename tree::const_iterator;
  using typename tree::iterator;
  using typename tree::value_type;

  using tree::tree;
  using tree::operator=;

  // REQUIRES: `key` is present (checked).
  template <typename K>
  Mapped& at(const K& key) {
    auto it = this->find(key);
    CHECK(it != this->end()) << "flat_map::at of a missing key";
    return it->second;
  }
  template <typename K>
  const Mapped& at(const K& key) const {
    auto it = this->find(key);
    CHECK(it != this->end()) << "flat_map::at of a missing key";
    return it->second;
  }

  Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }
  Mapped& operator[](Key&& key) {
    return try_emplace(std::move(key)).first->second;
  }

  // Inserts (key, Mapped(args...)) unless the key is present; the arguments
  // are not touched then.
  template <typename K, typename... Args>
  std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
    return this->emplace_key_args(
        key, std::piecewise_construct,
        std::forward_as_tuple(std::forward<K>(key)),
        std::forward_as_tuple(std::forward<Args>(args)...));
  }
  template <typename K, typename... Args>
  iterator try_emplace(const_iterator hint, K&& key, Args&&... args) {
    return this
        ->emplace_hint_key_args(
            hint, key, std::piecewise_construct,
            std::forward_as_tuple(std::forward<K>(key)),
            std::forward_as_tuple(std::forward<Args>(args)...))
        .first;
  }

  template <typename K, typename M>
  std::pair<iterator, bool> insert_or_assign(K&& key, M&& value) {
    auto result = try_emplace(std::forward<K>(key), std::forward<M>(value));
    if (!result.second) {
      result.first->second = std::forward<M>(value);
    }
    return result;
  }
};

}  // namespace base

#endif  // BASE_CONTAINERS_FLAT_MAP_H_
