// A set kept as a sorted vector: compact, fast to iterate and to look up
// (O(log n)), slow to change (O(n) per insert or erase). Build it in one go
// from a vector where possible.
//
//   base::flat_set<std::string> hosts = {"b.com", "a.com"};
//   if (hosts.contains(std::string_view("a.com"))) { ... }
//
// The default comparator std::less<> is transparent: lookups take any type
// comparable with the key. Construction from a range with duplicates keeps
// the first of each. Any insert or erase invalidates iterators. Threading:
// as std::vector.

#ifndef BASE_CONTAINERS_FLAT_SET_H_
#define BASE_CONTAINERS_FLAT_SET_H_

#include <functional>
#include <vector>

#include "base/containers/flat_tree.h"

namespace base {

namespace internal {
struct IdentityKey {
  template <typename T>
  const T& operator()(const T& value) const {
    return value;
  }
};
}  // namespace internal

template <typename Key,
          typename Compare = std::less<>,
          typename Container = std::vector<Key>>
class flat_set : public internal::
                     flat_tree<Key, internal::IdentityKey, Compare, Container> {
  using tree =
      internal::flat_tree<Key, internal::IdentityKey, Compare, Container>;

 public:
  using tree::tree;
  using tree::operator=;
};

}  // namespace base

#endif  // BASE_CONTAINERS_FLAT_SET_H_
