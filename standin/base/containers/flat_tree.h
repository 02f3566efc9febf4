// The sorted-vector core shared by base::flat_set and base::flat_map. Not for
// direct use.

#ifndef BASE_CONTAINERS_FLAT_TREE_H_
#define BASE_CONTAINERS_FLAT_TREE_H_

#include <stddef.h>

#include <algorithm>
#include <compare>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace base {

// Tags a constructor input that is already sorted and free of duplicates,
// which skips the sort. REQUIRES: it is.
struct sorted_unique_t {
  constexpr sorted_unique_t() = default;
};
inline constexpr sorted_unique_t sorted_unique;

namespace internal {

// GetKey extracts the key from a stored element and is default-constructed at each use, so it must
// not carry state. Two keys count as equal when comp_ orders neither before the other; operator==
// on keys plays no part in lookups.
template <typename Key,
          typename GetKey,
          typename KeyCompare,
          typename Container>
class flat_tree {
 public:
  using key_type = Key;
  using key_compare = KeyCompare;
  using container_type = Container;
  using value_type = typename Container::value_type;
  using size_type = typename Container::size_type;
  using difference_type = typename Container::difference_type;
  using reference = typename Container::reference;
  using const_reference = typename Container::const_reference;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using reverse_iterator = typename Container::reverse_iterator;
  using const_reverse_iterator = typename Container::const_reverse_iterator;

  flat_tree() = default;
  explicit flat_tree(const KeyCompare& comp) : comp_(comp) {}
  template <typename InputIt>
  flat_tree(InputIt first, InputIt last, const KeyCompare& comp = KeyCompare())
      : body_(first, last), comp_(comp) {
    SortAndUnique();
  }
  // Takes over the caller's container, so a vector that is moved in is sorted in place with no
  // copying of elements. Being non-explicit, it also lets a container convert to the tree.
  flat_tree(Container items, const KeyCompare& comp = KeyCompare())
      : body_(std::move(items)), comp_(comp) {
    SortAndUnique();
  }
  flat_tree(std::initializer_list<value_type> items,
            const KeyCompare& comp = KeyCompare())
      : flat_tree(items.begin(), items.end(), comp) {}
  // Stores the items as they are, with no check. The binary searches rely on the order, so
  // unsorted input would make lookups miss keys that are present.
  flat_tree(sorted_unique_t,
            Container items,
            const KeyCompare& comp = KeyCompare())
      : body_(std::move(items)), comp_(comp) {}
  flat_tree(sorted_unique_t,
            std::initializer_list<value_type> items,
            const KeyCompare& comp = KeyCompare())
      : body_(items), comp_(comp) {}

  // Replaces the contents but keeps the current comparator, which then orders the new items.
  flat_tree& operator=(std::initializer_list<value_type> items) {
    body_ = items;
    SortAndUnique();
    return *this;
  }

  // Capacity.
  void reserve(size_type n) { body_.reserve(n); }
  size_type capacity() const { return body_.capacity(); }
  void shrink_to_fit() { body_.shrink_to_fit(); }
  size_type size() const { return body_.size(); }
  size_type max_size() const { return body_.max_size(); }
  bool empty() const { return body_.empty(); }
  void clear() { body_.clear(); }

  // Iterators.
  iterator begin() { return body_.begin(); }
  const_iterator begin() const { return body_.begin(); }
  const_iterator cbegin() const { return body_.cbegin(); }
  iterator end() { return body_.end(); }
  const_iterator end() const { return body_.end(); }
  const_iterator cend() const { return body_.cend(); }
  reverse_iterator rbegin() { return body_.rbegin(); }
  const_reverse_iterator rbegin() const { return body_.rbegin(); }
  reverse_iterator rend() { return body_.rend(); }
  const_reverse_iterator rend() const { return body_.rend(); }

  // Insertion. O(size) each: elements after the position move.
  std::pair<iterator, bool> insert(const value_type& value) {
    return emplace_key_args(GetKey()(value), value);
  }
  std::pair<iterator, bool> insert(value_type&& value) {
    // The key is a reference into `value`. That works because std::move is only a cast here: the
    // element is moved from after the search has finished, and not at all if the key is present.
    return emplace_key_args(GetKey()(value), std::move(value));
  }
  iterator insert(const_iterator hint, const value_type& value) {
    return emplace_hint_key_args(hint, GetKey()(value), value).first;
  }
  iterator insert(const_iterator hint, value_type&& value) {
    return emplace_hint_key_args(hint, GetKey()(value), std::move(value)).first;
  }
  // Of equal keys, the one already present wins, then the first in the range.
  template <typename InputIt>
  void insert(InputIt first, InputIt last) {
    // An unchanged size means the range was empty, so the sort can be skipped. The range must not
    // point into this tree, since the container's own range insert does not allow that.
    size_type old_size = body_.size();
    body_.insert(body_.end(), first, last);
    if (body_.size() != old_size) {
      // Stable: present elements come first and survive the unique pass.
      std::stable_sort(body_.begin(), body_.end(), value_compare{comp_});
      EraseLaterDuplicates();
    }
  }

  template <typename... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    // The element is built first because its key is needed for the search. The arguments are
    // therefore used up even when the key turns out to be present, unlike with
    // flat_map::try_emplace.
    value_type value(std::forward<Args>(args)...);
    return insert(std::move(value));
  }
  template <typename... Args>
  iterator emplace_hint(const_iterator hint, Args&&... args) {
    value_type value(std::forward<Args>(args)...);
    return insert(hint, std::move(value));
  }

  // Removal.
  iterator erase(iterator position) { return body_.erase(position); }
  // Both iterator kinds have an overload because a plain iterator would otherwise need a
  // conversion, and the key template below would be the better match.
  iterator erase(const_iterator position) { return body_.erase(position); }
  iterator erase(const_iterator first, const_iterator last) {
    return body_.erase(first, last);
  }
  template <typename K>
  size_type erase(const K& key) {
    // Keys are unique, so the range holds one element or none; erasing an empty range changes
    // nothing and the result is 0.
    auto [first, last] = equal_range(key);
    size_type removed = static_cast<size_type>(std::distance(first, last));
    body_.erase(first, last);
    return removed;
  }

  // The underlying sorted vector, leaving this empty; replace() takes one
  // back. REQUIRES (replace): sorted and free of duplicates.
  Container extract() && { return std::move(body_); }
  void replace(Container&& body) { body_ = std::move(body); }

  // Lookup. O(log size); heterogeneous keys need a transparent comparator.
  key_compare key_comp() const { return comp_; }

  template <typename K>
  size_type count(const K& key) const {
    return contains(key) ? 1 : 0;
  }
  template <typename K>
  iterator find(const K& key) {
    return const_cast_it(std::as_const(*this).find(key));
  }
  template <typename K>
  const_iterator find(const K& key) const {
    auto it = lower_bound(key);
    // lower_bound() yields the first element not ordered before the key, which is a match unless
    // the key is ordered before it. With keys 1, 3, 5, find(2) reaches 3, and since 2 < 3 the
    // result is end(). The end() test must come first, as end() cannot be dereferenced.
    return it != end() && !comp_(key, GetKey()(*it)) ? it : end();
  }
  template <typename K>
  bool contains(const K& key) const {
    return find(key) != end();
  }
  template <typename K>
  std::pair<iterator, iterator> equal_range(const K& key) {
    auto [first, last] = std::as_const(*this).equal_range(key);
    return {const_cast_it(first), const_cast_it(last)};
  }
  template <typename K>
  std::pair<const_iterator, const_iterator> equal_range(const K& key) const {
    auto first = lower_bound(key);
    if (first == end() || comp_(key, GetKey()(*first))) {
      // An absent key gives an empty range at the position where it would be inserted.
      return {first, first};
    }
    return {first, std::next(first)};
  }
  template <typename K>
  iterator lower_bound(const K& key) {
    return const_cast_it(std::as_const(*this).lower_bound(key));
  }
  template <typename K>
  const_iterator lower_bound(const K& key) const {
    // Because the body is sorted, the predicate holds for a leading run of elements and fails for
    // the rest, which is what partition_point() needs for its binary search.
    return std::partition_point(begin(), end(), [&](const value_type& v) {
      return comp_(GetKey()(v), key);
    });
  }
  template <typename K>
  iterator upper_bound(const K& key) {
    return const_cast_it(std::as_const(*this).upper_bound(key));
  }
  template <typename K>
  const_iterator upper_bound(const K& key) const {
    return std::partition_point(begin(), end(), [&](const value_type& v) {
      // Holds for elements up to and including the key, so the search stops at the first one
      // ordered after it: with x, y, z, the key "y" gives "z".
      return !comp_(key, GetKey()(v));
    });
  }

  void swap(flat_tree& other) noexcept {
    std::swap(body_, other.body_);
    // The comparator travels with the elements, as their order is only valid under the comparator
    // that sorted them.
    std::swap(comp_, other.comp_);
  }

  friend bool operator==(const flat_tree& a, const flat_tree& b) {
    // Compares whole elements with their own ==, so for a map the mapped values count too; comp_
    // is not consulted.
    return a.body_ == b.body_;
  }
  friend auto operator<=>(const flat_tree& a, const flat_tree& b) {
    return a.body_ <=> b.body_;
  }
  friend void swap(flat_tree& a, flat_tree& b) noexcept { a.swap(b); }

  // Removes the elements for which `pred` holds; returns how many.
  template <typename Predicate>
  friend size_type erase_if(flat_tree& tree, Predicate pred) {
    // The remaining elements keep their relative order, so no new sort is needed.
    return static_cast<size_type>(std::erase_if(tree.body_, pred));
  }

 protected:
  // Orders whole elements by key alone, so a map's mapped values never affect the sort. It holds
  // the comparator by reference and is meant to live only for the duration of a sort call.
  struct value_compare {
    bool operator()(const value_type& a, const value_type& b) const {
      return comp(GetKey()(a), GetKey()(b));
    }
    const KeyCompare& comp;
  };

  iterator const_cast_it(const_iterator it) {
    // Rebuilds a mutable iterator from its offset, which lets the non-const lookups reuse the
    // const ones. The iterator must belong to this tree's body_.
    return body_.begin() + (it - body_.cbegin());
  }

  template <typename K, typename... Args>
  std::pair<iterator, bool> emplace_key_args(const K& key, Args&&... args) {
    // The lower bound doubles as the insertion point that keeps the order. `key` may refer into
    // `args`, so it must not be read once they have been forwarded.
    auto lower = lower_bound(key);
    if (lower == end() || comp_(key, GetKey()(*lower))) {
      return {body_.emplace(lower, std::forward<Args>(args)...), true};
    }
    return {lower, false};
  }

  // Uses `hint` when the key belongs just before it, else searches.
  template <typename K, typename... Args>
  std::pair<iterator, bool> emplace_hint_key_args(const_iterator hint,
                                                  const K& key,
                                                  Args&&... args) {
    // The hint is good only if the previous key < key < the hinted key. Being strict on both sides
    // also rules out duplicates. With 9, 10, 30 and a hint at the end, 27 fails because 30 is not
    // below it.
    if ((hint == cend() || comp_(key, GetKey()(*hint))) &&
        (hint == cbegin() || comp_(GetKey()(*std::prev(hint)), key))) {
      return {body_.emplace(hint, std::forward<Args>(args)...), true};
    }
    // Nothing has been moved from `args` at this point, so they can still be forwarded to the
    // search path.
    return emplace_key_args(key, std::forward<Args>(args)...);
  }

  // Sorted by key under comp_, with no two equal keys. Derived classes can reach it and must keep
  // it that way.
  Container body_;

 private:
  // Sorts stably and keeps the first of equal keys.
  void SortAndUnique() {
    // Stability puts the earliest of equal keys first: {b1, a2, b3} becomes a2, b1, b3, and the
    // pass below then drops b3.
    std::stable_sort(body_.begin(), body_.end(), value_compare{comp_});
    EraseLaterDuplicates();
  }
  // Needs a sorted body. For neighbours a and b it is already known that b is not ordered before
  // a, so one comparison is enough to tell that they are equal.
  void EraseLaterDuplicates() {
    auto equal = [this](const value_type& a, const value_type& b) {
      return !comp_(GetKey()(a), GetKey()(b));
    };
    // std::unique() only shifts the kept elements forward; the leftover tail has to be erased
    // separately.
    body_.erase(std::unique(body_.begin(), body_.end(), equal), body_.end());
  }

  // The attribute lets an empty comparator such as std::less<> take up no space in the object.
  [[no_unique_address]] KeyCompare comp_;
};

}  // namespace internal
}  // namespace base

#endif  // BASE_CONTAINERS_FLAT_TREE_H_
