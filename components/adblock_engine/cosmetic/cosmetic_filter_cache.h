// The cosmetic filter cache: every parsed cosmetic rule of a build, filed so
// that page queries are cheap. Generic hide rules are keyed by the class or id
// that starts their selector (open-addressing slot tables, probed in place
// with SlotHash); host-specific rules are kept under the TokenHash of each of
// their hosts and entities in vectors sorted by hash. The build-time
// accumulator writes one `adblock::fb::CosmeticFilterCache` table into the
// engine's FlatBuffers buffer, which the queries then read in place.
//
//   CosmeticFilterCacheBuilder builder;
//   builder.AddRule(std::move(rule));           // for every cosmetic rule
//   auto cache = builder.Write(fbb);            // field 2 of the root table
//   ...
//   SlotTableContains(table.generic_class_names(), "ad");
//
// The builder is used by the one thread that builds an engine; it is movable,
// not copyable (copies are never needed). The stored table is immutable and
// the query functions allocate nothing, so they may run on any thread that can
// read the buffer.

#ifndef COMPONENTS_ADBLOCK_ENGINE_COSMETIC_COSMETIC_FILTER_CACHE_H_
#define COMPONENTS_ADBLOCK_ENGINE_COSMETIC_COSMETIC_FILTER_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "components/adblock_engine/cosmetic/cosmetic_filter.h"
#include "components/adblock_engine/cosmetic/cosmetic_filter_cache_generated.h"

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

// The class or id that starts `selector`, with its "." or "#", CSS escapes
// ("\31 " or "\-") resolved: ".ad-banner" for ".ad-banner > a", "#top10" for
// "#top\31 0". Nothing when the selector starts with neither, when no name
// character follows, or when an escape is not a Unicode scalar value.
// REQUIRES: `selector` is valid UTF-8.
std::optional<std::string> ClassOrIdKey(std::string_view selector);

// An open-addressing set of non-empty texts: a power-of-two array of slots
// (an empty slot is free), at most half full, probed from SlotHash & (C - 1)
// with steps of 1, 2, 3, ...
class StringSlotSet {
 public:
  StringSlotSet();
  StringSlotSet(StringSlotSet&&) = default;
  StringSlotSet& operator=(StringSlotSet&&) = default;

  // REQUIRES: `text` is not empty.
  void Insert(std::string_view text);
  bool Contains(std::string_view text) const;

  size_t size() const { return count_; }
  const std::vector<std::string>& slots() const { return slots_; }

 private:
  std::vector<std::string> slots_;
  size_t count_ = 0;
};

// The same slot array with a list of texts per key.
class StringSlotMap {
 public:
  StringSlotMap();
  StringSlotMap(StringSlotMap&&) = default;
  StringSlotMap& operator=(StringSlotMap&&) = default;

  // The list of `key`, created empty when the key is new. The reference is
  // valid until the next GetOrInsert.
  // REQUIRES: `key` is not empty.
  std::vector<std::string>& GetOrInsert(std::string_view key);
  const std::vector<std::string>* Find(std::string_view key) const;

  size_t size() const { return count_; }
  const std::vector<std::string>& slots() const { return slots_; }
  const std::vector<std::vector<std::string>>& values() const {
    return values_;
  }

 private:
  std::vector<std::string> slots_;
  std::vector<std::vector<std::string>> values_;
  size_t count_ = 0;
};

class CosmeticFilterCacheBuilder {
 public:
  CosmeticFilterCacheBuilder();
  CosmeticFilterCacheBuilder(CosmeticFilterCacheBuilder&&) = default;
  CosmeticFilterCacheBuilder& operator=(CosmeticFilterCacheBuilder&&) = default;
  CosmeticFilterCacheBuilder(const CosmeticFilterCacheBuilder&) = delete;
  CosmeticFilterCacheBuilder& operator=(const CosmeticFilterCacheBuilder&) =
      delete;
  ~CosmeticFilterCacheBuilder();

  // Files one rule of the build, in list order and line order. Rules the
  // cache cannot use (a generic rule that is not a plain selector or whose
  // class or id key has no decoding, a scriptlet rule with an action) are
  // dropped silently.
  void AddRule(CosmeticFilter rule);

  // Files a rule by its selector alone; its hosts, action and mask are not
  // looked at.
  void AddGenericRule(const CosmeticFilter& rule);

  // Stores `value` under every hash of `hashes`; the text is written to the
  // buffer once and shared by all of them. For kScript, `permission` is
  // stored with the call text; it is ignored for every other kind.
  void StoreHostRule(std::span<const uint64_t> hashes,
                     HostRuleKind kind,
                     std::string value,
                     uint8_t permission = 0);

  // Writes the vectors and the table, all 13 fields, and returns the table
  // for the root table. The builder is spent afterwards.
  flatbuffers::Offset<adblock::fb::CosmeticFilterCache> Write(
      flatbuffers::FlatBufferBuilder& fbb);

 private:
  // The four lists of one host; each entry indexes `values_`.
  struct HostRules {
    std::vector<uint32_t> unhide_selectors;
    std::vector<uint32_t> script_exceptions;
    std::vector<uint32_t> procedural_rules;
    std::vector<uint32_t> procedural_exceptions;
  };
  using HashAndValue = std::pair<uint64_t, uint32_t>;

  StringSlotSet generic_class_names_;
  StringSlotSet generic_id_names_;
  StringSlotMap class_buckets_;
  StringSlotMap id_buckets_;
  std::vector<HashAndValue> host_hide_pairs_;
  std::vector<HashAndValue> host_script_pairs_;
  std::unordered_set<std::string> generic_other_selectors_;
  std::unordered_map<uint64_t, HostRules> host_rule_sets_;
  // One text per StoreHostRule call, written to the buffer once.
  std::vector<std::string> values_;
};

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

#endif  // COMPONENTS_ADBLOCK_ENGINE_COSMETIC_COSMETIC_FILTER_CACHE_H_
