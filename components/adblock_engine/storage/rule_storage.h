// RuleStorage: an engine's one rule buffer (network lists, domain index
// table, cosmetic table, debug flag, list statistics) and the domain index
// map built from it. Immutable once made; read in place by every query.
//
//   const fb::NetworkFilterList& list = storage.list(NetworkListId::kFilters);
//   uint64_t id = storage.RuleId(rule);
//
// Shared by the engine's readers; safe to read from any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_STORAGE_RULE_STORAGE_H_
#define COMPONENTS_ADBLOCK_ENGINE_STORAGE_RULE_STORAGE_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/network/network_filter_list.h"
#include "components/adblock_engine/storage/key_table.h"
#include "components/adblock_engine/storage/rule_storage_generated.h"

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
// all of its patterns need. 0 where nothing is certain (a wildcard pattern
// with a backslash, an escape to the expression, or no pattern).
internal::TrigramBits PatternTrigramBits(const fb::StoredRule& rule,
                                         uint32_t mask);

class RuleStorage {
 public:
  // Copies a finished buffer into 8-byte aligned memory and indexes its
  // domain table.
  explicit RuleStorage(std::span<const uint8_t> finished);
  RuleStorage(const RuleStorage&) = delete;
  RuleStorage& operator=(const RuleStorage&) = delete;

  const fb::RuleStorage& root() const { return *root_; }
  const fb::NetworkFilterList& list(NetworkListId id) const {
    return *root_->lists()->Get(static_cast<flatbuffers::uoffset_t>(id));
  }
  const fb::CosmeticFilterCache& cosmetic() const { return *root_->cosmetic(); }
  bool debug() const { return debug_; }

  // Index of a domain hash in the domain table, or null.
  const uint32_t* DomainIndex(uint64_t hash) const {
    return domain_index_.Find(hash);
  }
  bool domain_index_empty() const { return domain_index_.empty(); }

  // Every filing map's keys, for one probe per request key.
  const KeyTable& key_table() const { return key_table_; }

  // The gates of a map's rules, parallel to its rule vector.
  const EntryGate* EntryGates(NetworkListId id, bool domain_map) const {
    return entry_gates_[static_cast<size_t>(id)][domain_map].data();
  }

  // A stored rule's identity: its table's byte position in the buffer.
  uint64_t RuleId(const fb::StoredRule* rule) const {
    return static_cast<uint64_t>(reinterpret_cast<const uint8_t*>(rule) -
                                 data());
  }

  const uint8_t* data() const {
    return reinterpret_cast<const uint8_t*>(words_.get());
  }
  size_t size() const { return size_; }

 private:
  std::unique_ptr<uint64_t[]> words_;
  KeyTable key_table_;
  std::vector<EntryGate> entry_gates_[kNetworkListCount][2];
  size_t size_ = 0;
  const fb::RuleStorage* root_ = nullptr;
  internal::U64Map<uint32_t> domain_index_;
  bool debug_ = false;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_STORAGE_RULE_STORAGE_H_
