// RuleIndex: what the matcher keeps beside a loaded RuleStorage so that a
// request key costs one probe however many filing maps there are: the key
// table over every map of the eight network lists, and each map's entry gates
// (the cheap tests most filed rules fail). Built once per engine from the
// stored buffer; nothing of it is stored.
//
//   RuleIndex index(BuildRuleStorage(std::move(set), /*optimize=*/true));
//   RuleMatcher matcher(index, request, regex);
//
// Immutable once built; safe to read from any thread. Movable, not copyable
// (the tables are large and never need copying).

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_INDEX_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/matcher/key_table.h"
#include "components/adblock_engine/storage/network_lists.h"
#include "components/adblock_engine/storage/rule_storage.h"

namespace adblock {

// What the cheap gates read of a filed rule, parallel to a map's rule vector,
// so most rules are turned down without touching their tables.
struct EntryGate {
  uint32_t mask = 0;
  // ByteTrigramBits of a host-anchored rule's host, folded to 32 bits; 0 for
  // other rules.
  uint32_t host_bits = 0;
  // ByteTrigramBits of what the rule's one pattern requires of the lowered URL
  // (see PatternTrigramBits); 0 when nothing is certain.
  internal::TrigramBits pattern_bits = 0;
};

// The signature of the byte trigrams every URL a rule's pattern matches holds,
// in ASCII lower case: all of a plain pattern, the plain runs of a wildcard
// one, the literal a whole regex requires, and for a fused rule the trigrams
// all of its patterns need. 0 where nothing is certain (a whole regex
// without a sure literal, or no pattern).
internal::TrigramBits PatternTrigramBits(const fb::StoredRule& rule,
                                         uint32_t mask);

class RuleIndex {
 public:
  // REQUIRES: `storage` is not null.
  explicit RuleIndex(std::shared_ptr<const RuleStorage> storage);
  RuleIndex(const RuleIndex&) = delete;
  RuleIndex& operator=(const RuleIndex&) = delete;
  RuleIndex(RuleIndex&&) = default;
  RuleIndex& operator=(RuleIndex&&) = default;

  const RuleStorage& storage() const { return *storage_; }

  // Every filing map's keys, for one probe per request key.
  const KeyTable& key_table() const { return key_table_; }

  // The gates of a map's rules, parallel to its rule vector.
  const EntryGate* EntryGates(NetworkListId id, bool domain_map) const {
    return entry_gates_[static_cast<size_t>(id)][domain_map].data();
  }

 private:
  std::shared_ptr<const RuleStorage> storage_;
  KeyTable key_table_;
  std::vector<EntryGate> entry_gates_[kNetworkListCount][2];
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_RULE_INDEX_H_
