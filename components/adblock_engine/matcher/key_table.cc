#include "components/adblock_engine/matcher/key_table.h"

#include <algorithm>

namespace adblock {

namespace {

// Calls `run(key, range)` for each run of equal keys of a sorted map.
template <typename Run>
void ForEachRun(std::span<const uint32_t> keys, Run&& run) {
  const uint32_t n = static_cast<uint32_t>(keys.size());
  for (uint32_t begin = 0; begin < n;) {
    uint32_t end = begin + 1;
    while (end < n && keys[end] == keys[begin])
      ++end;
    run(keys[begin], FiledRange{begin, end});
    begin = end;
  }
}

}  // namespace

void KeyTable::Resize(size_t slots) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slots, Slot());
  slot_mask_ = slots - 1;
  slot_shift_ = 64 - std::countr_zero(slots);
  for (const Slot& slot : old) {
    if (slot.maps != 0)
      *FreeSlot(slot.key) = slot;
  }
}

KeyTable::Slot* KeyTable::FreeSlot(uint32_t key) {
  for (size_t i = Hash(key) >> slot_shift_;; i = (i + 1) & slot_mask_) {
    if (slots_[i].maps == 0)
      return &slots_[i];
  }
}

KeyTable::Slot* KeyTable::Insert(uint32_t key) {
  for (size_t i = Hash(key) >> slot_shift_;; i = (i + 1) & slot_mask_) {
    Slot& slot = slots_[i];
    if (slot.maps == 0) {
      slot.key = key;
      ++key_count_;
      return &slot;
    }
    if (slot.key == key)
      return &slot;
  }
}

void KeyTable::Build(const MapKeys& maps) {
  *this = KeyTable();
  // At most two thirds full; 64 slots at least, so the shift that indexes
  // them stays below 64.
  Resize(64);
  for (uint32_t map = 0; map < kMapCount; ++map) {
    ForEachRun(maps[map], [&](uint32_t key, FiledRange range) {
      if (3 * (key_count_ + 1) > 2 * slots_.size())
        Resize(2 * slots_.size());
      Slot* slot = Insert(key);
      slot->maps |= uint32_t{1} << map;
      slot->range = range;
    });
  }
  // About sixteen filter bits per key.
  const size_t words = std::bit_ceil(std::max<size_t>(key_count_ / 4, 8));
  filter_.assign(words, 0);
  filter_shift_ = 64 - std::countr_zero(words);
  // Keys filed by several maps keep their ranges apart, in bit order.
  uint32_t next = 0;
  for (Slot& slot : slots_) {
    if (slot.maps == 0)
      continue;
    const uint64_t h = Hash(slot.key);
    filter_[h >> filter_shift_] |= FilterBits(h);
    if (!OneMap(slot.maps)) {
      slot.range.begin = next;
      next += CountMaps(slot.maps);
    }
  }
  ranges_.resize(next);
  for (uint32_t map = 0; map < kMapCount; ++map) {
    const uint32_t bit = uint32_t{1} << map;
    ForEachRun(maps[map], [&](uint32_t key, FiledRange range) {
      const Slot& slot = *Find(key);
      if (!OneMap(slot.maps))
        ranges_[slot.range.begin + CountMaps(slot.maps & (bit - 1))] = range;
    });
  }
}

}  // namespace adblock
