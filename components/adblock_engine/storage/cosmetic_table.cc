/*
 * Answers lookups in the stored cosmetic table without copying it. Text keys go through SlotHash
 * and ProbeSlotTable to a slot, and an empty slot there means the key is absent. Host hashes are
 * binary-searched in a sorted vector, either whole or narrowed first by the ranges that
 * HashRangeIndex prepares. Both hash searches return index pairs that are equal when nothing
 * matches.
 */
#include "components/adblock_engine/storage/cosmetic_table.h"

#include <algorithm>

#include "components/adblock_engine/internal/check.h"

namespace adblock::cosmetic {

HostRuleKind OppositeKind(HostRuleKind kind) {
  switch (kind) {
    case HostRuleKind::kHide:
      return HostRuleKind::kUnhide;
    case HostRuleKind::kUnhide:
      return HostRuleKind::kHide;
    case HostRuleKind::kScript:
      return HostRuleKind::kScriptException;
    case HostRuleKind::kScriptException:
      return HostRuleKind::kScript;
    case HostRuleKind::kProcedural:
      return HostRuleKind::kProceduralException;
    case HostRuleKind::kProceduralException:
      return HostRuleKind::kProcedural;
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a new kind.
  ADBLOCK_CHECK(false);
}

uint64_t SlotHash(std::string_view text) {
  // FNV-1a, then a 64-bit finaliser so that the low bits, which pick the
  // home slot, depend on every byte.
  uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : text) {
    // Without the cast, a byte of 0x80 or more would sign-extend where char is signed, and the
    // hash would differ between platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

namespace {

using StoredStrings =
    flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;

std::string_view StoredSlot(const StoredStrings& slots, size_t i) {
  const flatbuffers::String* s =
      slots.Get(static_cast<flatbuffers::uoffset_t>(i));
  return s ? s->string_view() : std::string_view();
}

// A stored slot vector is a power of two of at least 4 entries; anything else
// was not written by the builder.
bool IsSlotVector(const StoredStrings* slots) {
  if (!slots)
    return false;
  const size_t size = slots->size();
  // A power of two shares no bit with its predecessor: 8 & 7 is 0, but 6 & 5 is 4. The probe masks
  // with size - 1, so other sizes would leave slots unreachable.
  return size >= kMinSlotTableSize && (size & (size - 1)) == 0;
}

}  // namespace

bool SlotTableContains(const StoredStrings* slots, std::string_view text) {
  ADBLOCK_CHECK(IsSlotVector(slots));
  if (text.empty())
    return false;
  // The probe returns a slot for a hit and for a miss alike; the slot's content tells them apart.
  return !StoredSlot(*slots,
                     ProbeSlotTable(*slots, slots->size(), text, StoredSlot))
              .empty();
}

const adblock::fb::SelectorList* SlotTableFind(
    const StoredStrings* keys,
    const flatbuffers::Vector<flatbuffers::Offset<adblock::fb::SelectorList>>*
        values,
    std::string_view key) {
  // Keys and values are parallel vectors: the slot found in one indexes the other, so their sizes
  // must agree.
  ADBLOCK_CHECK(IsSlotVector(keys) && values && values->size() == keys->size());
  if (key.empty())
    return nullptr;
  const size_t slot = ProbeSlotTable(*keys, keys->size(), key, StoredSlot);
  if (StoredSlot(*keys, slot).empty())
    return nullptr;
  return values->Get(static_cast<flatbuffers::uoffset_t>(slot));
}

std::pair<uint32_t, uint32_t> EqualHashRange(
    const flatbuffers::Vector<uint64_t>* hashes,
    uint64_t hash) {
  ADBLOCK_CHECK(hashes);
  const uint64_t* data = hashes->data();
  const uint64_t* end = data + hashes->size();
  const uint64_t* first = std::lower_bound(data, end, hash);
  const uint64_t* last = first;
  while (last != end && *last == hash)
    ++last;
  // In {2, 5, 5, 9}, hash 5 gives {1, 3}, while the absent 6 gives the empty {3, 3}.
  return {static_cast<uint32_t>(first - data),
          static_cast<uint32_t>(last - data)};
}

HashRangeIndex::HashRangeIndex(const flatbuffers::Vector<uint64_t>* hashes) {
  ADBLOCK_CHECK(hashes);
  data_ = hashes->data();
  size_ = hashes->size();
  // About two entries per range; short vectors are searched whole.
  unsigned bits = 0;
  // 100 entries stop at 6 bits, giving 64 ranges. Up to 16 entries stay below 4 bits and get no
  // index.
  while (bits < 24 && (uint64_t{2} << bits) < size_)
    ++bits;
  if (bits < 4)
    return;
  shift_ = 64 - bits;
  // Prefilling with size_ makes the ranges past the last hash empty and sets the closing entry.
  starts_.assign((size_t{1} << bits) + 1, size_);
  size_t bucket = 0;
  for (uint32_t i = 0; i < size_; ++i) {
    const size_t b = data_[i] >> shift_;
    // Relies on ascending hashes. If the first three have top bits 0, 0 and 3, range 0 starts at 0
    // and ranges 1 to 3 start at 2, which leaves 1 and 2 empty.
    while (bucket <= b)
      starts_[bucket++] = i;
  }
}

std::pair<uint32_t, uint32_t> HashRangeIndex::EqualRange(uint64_t hash) const {
  uint32_t lo = 0;
  uint32_t hi = size_;
  if (!starts_.empty()) {
    const size_t b = hash >> shift_;
    lo = starts_[b];
    hi = starts_[b + 1];
  }
  const uint64_t* first = std::lower_bound(data_ + lo, data_ + hi, hash);
  const uint64_t* last = first;
  // Equal hashes share their top bits, so a run of them cannot continue past hi.
  while (last != data_ + hi && *last == hash)
    ++last;
  return {static_cast<uint32_t>(first - data_),
          static_cast<uint32_t>(last - data_)};
}

}  // namespace adblock::cosmetic
