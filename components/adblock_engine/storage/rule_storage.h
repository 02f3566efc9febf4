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

#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/storage/network_lists.h"
#include "components/adblock_engine/storage/rule_storage_generated.h"

namespace adblock {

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
  bool debug_ = false;
};

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_STORAGE_RULE_STORAGE_H_
