#include "components/adblock_engine/storage/rule_storage.h"

#include <algorithm>
#include <cstring>

#include "components/adblock_engine/internal/check.h"

namespace adblock {

RuleStorage::RuleStorage(std::span<const uint8_t> finished)
    : words_(new uint64_t[(finished.size() + 7) / 8]), size_(finished.size()) {
  std::memcpy(words_.get(), finished.data(), finished.size());
  root_ = fb::GetRuleStorage(data());
  ADBLOCK_CHECK(root_->lists()->size() == kNetworkListCount);
  const auto* hashes = root_->domain_hashes();
  domain_index_.Reserve(hashes->size());
  for (flatbuffers::uoffset_t i = 0; i < hashes->size(); ++i)
    domain_index_.Insert(hashes->Get(i), i);
  debug_ = root_->debug();
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    const fb::NetworkFilterList& l = list(static_cast<NetworkListId>(i));
    IndexKeys(*l.token_keys(), &key_indexes_[i][0]);
    IndexKeys(*l.domain_keys(), &key_indexes_[i][1]);
    for (bool domain_map : {false, true}) {
      const auto* rules = domain_map ? l.domain_rules() : l.token_rules();
      std::vector<EntryGate>& gates = entry_gates_[i][domain_map];
      gates.reserve(rules->size());
      for (const fb::StoredRule* rule : *rules) {
        const uint32_t mask = rule->mask();
        const flatbuffers::String* host =
            (mask & NetworkFilterMask::HOSTNAME_ANCHOR) ? rule->hostname()
                                                        : nullptr;
        gates.push_back({mask, host ? HostPairBits(host->string_view(),
                                                   host->size() / 8 + 1)
                                    : 0});
      }
    }
  }
}

void RuleStorage::IndexKeys(const flatbuffers::Vector<uint32_t>& keys,
                            KeyIndex* index) {
  // About one key per slot, at most 2^16 slots (256 KiB for the largest
  // list); small maps are searched directly.
  const uint32_t n = keys.size();
  if (n < 64)
    return;
  uint32_t bits = 6;
  while (bits < 16 && (1u << bits) < n)
    ++bits;
  index->shift = 32 - bits;
  uint32_t filter_bits = 10;
  while (filter_bits < 24 && (1u << filter_bits) < 16 * n)
    ++filter_bits;
  index->filter_shift = 32 - filter_bits;
  index->filter.assign((size_t{1} << filter_bits) / 64, 0);
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t bit = (keys.Get(i) * 0x9E3779B1u) >> index->filter_shift;
    index->filter[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
  index->starts.assign((size_t{1} << bits) + 1, n);
  uint32_t slot = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t top = keys.Get(i) >> index->shift;
    while (slot <= top)
      index->starts[slot++] = i;
  }
}

FiledRange RuleStorage::Filed(NetworkListId id,
                              bool domain_map,
                              uint32_t key) const {
  return Lookup(id, domain_map).Find(key);
}

}  // namespace adblock
