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
//
// storage/cosmetic_table.h reads what it writes. The builder is used by the
// one thread that builds an engine; it is movable, not copyable (copies are
// never needed).

#ifndef COMPONENTS_ADBLOCK_ENGINE_BUILDER_COSMETIC_FILTER_CACHE_H_
#define COMPONENTS_ADBLOCK_ENGINE_BUILDER_COSMETIC_FILTER_CACHE_H_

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

#include "components/adblock_engine/parser/cosmetic_filter.h"
#include "components/adblock_engine/storage/cosmetic_filter_cache_generated.h"
#include "components/adblock_engine/storage/cosmetic_table.h"

namespace adblock::cosmetic {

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

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_BUILDER_COSMETIC_FILTER_CACHE_H_
