// KeyTable: one hash table over the keys of every filing map of the eight
// network lists, so that a request key costs one probe however many maps
// there are. Each key's slot holds a bit per map that files it and where in
// that map its rules are; a small bit filter in front turns most absent keys
// down without touching the table.
//
//   KeyTable table;
//   table.Build(maps);
//   if (const KeyTable::Slot* slot = table.Find(key)) {
//     if (slot->maps & KeyTable::MapBit(NetworkListId::kFilters, false))
//       FiledRange range = table.Range(*slot, NetworkListId::kFilters, false);
//   }
//
// Built once per engine; read-only afterwards, from any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_KEY_TABLE_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_KEY_TABLE_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "components/adblock_engine/storage/network_lists.h"

namespace adblock {

class KeyTable {
 public:
  // A map's keys, sorted, in list id order and token map before domain map.
  static constexpr size_t kMapCount = 2 * kNetworkListCount;
  using MapKeys = std::array<std::span<const uint32_t>, kMapCount>;

  static constexpr uint32_t MapIndex(NetworkListId list, bool domain_map) {
    return 2 * static_cast<uint32_t>(list) + (domain_map ? 1 : 0);
  }
  static constexpr uint32_t MapBit(NetworkListId list, bool domain_map) {
    return uint32_t{1} << MapIndex(list, domain_map);
  }
  // The bits of every token map, or of every domain map.
  static constexpr uint32_t kTokenMaps = 0x5555;
  static constexpr uint32_t kDomainMaps = 0xAAAA;

  struct Slot {
    uint32_t key = 0;
    // A bit per map filing the key; 0 marks a free slot.
    uint32_t maps = 0;
    // With one map: its range. With several: `begin` indexes the ranges, one
    // per bit in bit order.
    FiledRange range;
  };

  KeyTable() = default;
  KeyTable(KeyTable&&) = default;
  KeyTable& operator=(KeyTable&&) = default;

  void Build(const MapKeys& maps);

  // The slot of `key`, or null when no map files it.
  const Slot* Find(uint32_t key) const {
    return MayHold(key) ? Probe(key) : nullptr;
  }

  // Find in two steps, so that a caller with many keys can overlap the slot
  // reads: the filter's answer (false: no map files `key`), which also
  // starts loading the key's slot, then the slot search itself.
  bool MayHold(uint32_t key) const {
    if (filter_.empty())
      return false;
    const uint64_t h = Hash(key);
    const uint64_t word = filter_[h >> filter_shift_];
    if ((word & FilterBits(h)) != FilterBits(h))
      return false;
    __builtin_prefetch(&slots_[h >> slot_shift_]);
    return true;
  }
  const Slot* Probe(uint32_t key) const {
    for (size_t i = Hash(key) >> slot_shift_;; i = (i + 1) & slot_mask_) {
      const Slot& slot = slots_[i];
      if (slot.maps == 0)
        return nullptr;
      if (slot.key == key)
        return &slot;
    }
  }

  // Where map `map_bit` (one of the slot's bits) files the slot's key.
  FiledRange Range(const Slot& slot, uint32_t map_bit) const {
    if (OneMap(slot.maps))
      return slot.range;
    return ranges_[slot.range.begin + CountMaps(slot.maps & (map_bit - 1))];
  }

  size_t key_count() const { return key_count_; }
  size_t memory_bytes() const {
    return slots_.capacity() * sizeof(Slot) +
           ranges_.capacity() * sizeof(FiledRange) +
           filter_.capacity() * sizeof(uint64_t);
  }

 private:
  // Bit tricks in place of std::popcount, which without a popcount
  // instruction in the target becomes a library call.
  static constexpr bool OneMap(uint32_t maps) {
    return (maps & (maps - 1)) == 0;
  }
  static constexpr uint32_t CountMaps(uint32_t maps) {
    maps = maps - ((maps >> 1) & 0x5555);
    maps = (maps & 0x3333) + ((maps >> 2) & 0x3333);
    maps = (maps + (maps >> 4)) & 0x0F0F;
    return (maps + (maps >> 8)) & 0x1F;
  }

  static uint64_t Hash(uint32_t key) {
    return uint64_t{key} * 0x9E3779B97F4A7C15ull;
  }
  // Two bits of one filter word, from hash bits the slot index does not use.
  static uint64_t FilterBits(uint64_t h) {
    return (uint64_t{1} << ((h >> 20) & 63)) |
           (uint64_t{1} << ((h >> 26) & 63));
  }

  void Resize(size_t slots);
  Slot* FreeSlot(uint32_t key);
  Slot* Insert(uint32_t key);

  std::vector<Slot> slots_;
  std::vector<FiledRange> ranges_;
  std::vector<uint64_t> filter_;
  uint32_t slot_shift_ = 64;
  size_t slot_mask_ = 0;
  uint32_t filter_shift_ = 64;
  size_t key_count_ = 0;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_KEY_TABLE_H_
