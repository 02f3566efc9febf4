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

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/network/network_filter_list.h"
#include "components/adblock_engine/storage/rule_storage_generated.h"

namespace adblock {

// Which keys a sorted key vector may hold: one bit per slot, set for every
// slot a stored key falls in. Most request keys are filed in no list, and a
// clear bit answers that without a binary search. About 16 bits per key, so
// a miss costs one cache line and false hits stay near 6%.
class KeyFilter {
 public:
  void Build(const flatbuffers::Vector<uint32_t>& keys);
  // False only when no stored key equals `key`.
  bool MayContain(uint32_t key) const {
    if (shift_ == 32)
      return false;
    const uint32_t slot = (key * 0x9E3779B1u) >> shift_;
    return (bits_[slot >> 6] >> (slot & 63)) & 1;
  }

 private:
  std::vector<uint64_t> bits_;
  uint32_t shift_ = 32;  // 32: no key stored
};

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

  // Filters of a list's token map and domain map.
  const KeyFilter& token_filter(NetworkListId id) const {
    return token_filters_[static_cast<size_t>(id)];
  }
  const KeyFilter& domain_filter(NetworkListId id) const {
    return domain_filters_[static_cast<size_t>(id)];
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
  size_t size_ = 0;
  const fb::RuleStorage* root_ = nullptr;
  internal::U64Map<uint32_t> domain_index_;
  KeyFilter token_filters_[kNetworkListCount];
  KeyFilter domain_filters_[kNetworkListCount];
  bool debug_ = false;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_STORAGE_RULE_STORAGE_H_
