// U64Map: an open-addressing hash map from 64-bit keys to values, for the
// engine's hot lookups (domain indexes, the regex cache). Linear probing over
// a power-of-two table kept at most half full; keys are already well-mixed
// hashes or buffer positions, so a cheap multiplicative mix is enough.
//
//   U64Map<uint32_t> index;
//   index.Insert(hash, 7);
//   if (const uint32_t* i = index.Find(hash)) ...
//
// Entries are never removed. Not thread-safe; movable.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_U64_MAP_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_U64_MAP_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace adblock::internal {

template <typename V>
class U64Map {
 public:
  struct Slot {
    uint64_t key = 0;
    V value{};
    bool used = false;
  };

  U64Map() = default;
  U64Map(U64Map&&) = default;
  U64Map& operator=(U64Map&&) = default;

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  // Room for `n` keys without growing.
  void Reserve(size_t n) {
    size_t capacity = 16;
    while (capacity < 2 * n)
      capacity *= 2;
    if (capacity > slots_.size())
      Rehash(capacity);
  }

  const V* Find(uint64_t key) const {
    if (slots_.empty())
      return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (!slot.used)
        return nullptr;
      if (slot.key == key)
        return &slot.value;
    }
  }
  V* Find(uint64_t key) {
    return const_cast<V*>(std::as_const(*this).Find(key));
  }

  // The value under `key`, inserted as `value` when absent. The bool is true
  // when it was inserted.
  std::pair<V*, bool> Insert(uint64_t key, V value) {
    if (2 * (count_ + 1) > slots_.size())
      Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const size_t mask = slots_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (!slot.used) {
        slot.used = true;
        slot.key = key;
        slot.value = std::move(value);
        ++count_;
        return {&slot.value, true};
      }
      if (slot.key == key)
        return {&slot.value, false};
    }
  }

  // Calls `f(key, value)` for every entry, in table order.
  template <typename F>
  void ForEach(F&& f) {
    for (Slot& slot : slots_) {
      if (slot.used)
        f(slot.key, slot.value);
    }
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (const Slot& slot : slots_) {
      if (slot.used)
        f(slot.key, slot.value);
    }
  }

 private:
  static size_t Mix(uint64_t key) {
    key ^= key >> 29;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 32;
    return static_cast<size_t>(key);
  }

  // Keys are unique, so each goes to the first free slot of its probe: where
  // Insert would put it, without Insert's checks.
  void Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.clear();
    slots_.resize(capacity);
    const size_t mask = capacity - 1;
    for (Slot& slot : old) {
      if (!slot.used)
        continue;
      size_t i = Mix(slot.key) & mask;
      while (slots_[i].used)
        i = (i + 1) & mask;
      slots_[i] = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;
};

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_U64_MAP_H_
