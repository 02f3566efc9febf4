// The stored cosmetic table, read in place: the kinds of host-specific
// values, the slot tables of generic class and id rules (open addressing,
// probed from SlotHash), and the sorted host hash vectors. The builder
// (builder/cosmetic_filter_cache.h) writes the table with the same hash and
// probe, so what it files is found here.
//
//   if (SlotTableContains(table.generic_class_names(), "ad")) ...
//   auto [first, last] = EqualHashRange(table.host_hide_hashes(), hash);
//
// The stored table is immutable and the queries allocate nothing, so they may
// run on any thread that can read the buffer.

#ifndef COMPONENTS_ADBLOCK_ENGINE_STORAGE_COSMETIC_TABLE_H_
#define COMPONENTS_ADBLOCK_ENGINE_STORAGE_COSMETIC_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "components/adblock_engine/storage/cosmetic_filter_cache_generated.h"

namespace adblock::cosmetic {

// The kind of one host-specific value. The values are fixed.
enum class HostRuleKind : uint8_t {
  kHide = 0,
  kUnhide = 1,
  kScript = 2,  // call text, stored with the list's permission
  kScriptException = 3,
  kProcedural = 4,  // JSON text of a ProceduralOrActionFilter
  kProceduralException = 5,
};

// Hide <-> Unhide, Script <-> ScriptException, Procedural <->
// ProceduralException.
HostRuleKind OppositeKind(HostRuleKind kind);

// The fixed, unseeded hash of slot tables, the same when a table is written
// and when it is read. O(n); allocates nothing.
uint64_t SlotHash(std::string_view text);

// The fewest slots of a slot table; every table has a power of two of them.
inline constexpr size_t kMinSlotTableSize = 4;

// Probes `slots` for `text`: the index of its slot, or of the free slot where
// the probe stopped. `Slots` is a std::vector<std::string> or a stored vector;
// `get(slots, i)` reads slot i, empty when free.
template <typename Slots, typename Get>
size_t ProbeSlotTable(const Slots& slots,
                      size_t slot_count,
                      std::string_view text,
                      Get get) {
  const size_t mask = slot_count - 1;
  size_t slot = SlotHash(text) & mask;
  for (size_t step = 1;; ++step) {
    const std::string_view stored = get(slots, slot);
    if (stored.empty() || stored == text)
      return slot;
    slot = (slot + step) & mask;
  }
}

// Queries on the stored table. A slot vector always has a power-of-two size
// of at least 4 and is at most half full, so a probe always ends. Each is one
// SlotHash and a short probe; allocates nothing. An empty text is never
// stored.

// Whether `text` is one of the names in a slot vector (fields 0 and 1).
bool SlotTableContains(
    const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* slots,
    std::string_view text);

// The selectors stored for `key` in a slot map (fields 3/4 and 5/6), or null.
// The result points into the buffer.
const adblock::fb::SelectorList* SlotTableFind(
    const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* keys,
    const flatbuffers::Vector<flatbuffers::Offset<adblock::fb::SelectorList>>*
        values,
    std::string_view key);

// The index range [first, last) of `hash` in a vector sorted ascending
// (fields 7, 9 and 11). Binary search; allocates nothing.
std::pair<uint32_t, uint32_t> EqualHashRange(
    const flatbuffers::Vector<uint64_t>* hashes,
    uint64_t hash);

// An index over one sorted stored hash vector, built once per engine: for
// each value of a hash's top bits, the range of the vector that holds such
// hashes. The stored hashes are well dispersed, so a lookup binary-searches a
// few neighbouring entries instead of the whole vector. Views the vector,
// which must outlive it; immutable, safe to share.
class HashRangeIndex {
 public:
  // Without a vector every lookup finds nothing.
  HashRangeIndex() = default;
  explicit HashRangeIndex(const flatbuffers::Vector<uint64_t>* hashes);

  // As EqualHashRange over the indexed vector. Allocates nothing.
  std::pair<uint32_t, uint32_t> EqualRange(uint64_t hash) const;

 private:
  const uint64_t* data_ = nullptr;
  uint32_t size_ = 0;
  unsigned shift_ = 0;
  // starts_[b] is the first index whose hash has top bits >= b; one more
  // entry ends the last range. Empty for vectors too short to need it.
  std::vector<uint32_t> starts_;
};

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_STORAGE_COSMETIC_TABLE_H_
