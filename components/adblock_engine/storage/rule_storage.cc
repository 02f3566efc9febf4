#include "components/adblock_engine/storage/rule_storage.h"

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
    const fb::NetworkFilterList& list = *root_->lists()->Get(i);
    token_filters_[i].Build(*list.token_keys());
    domain_filters_[i].Build(*list.domain_keys());
  }
}

void KeyFilter::Build(const flatbuffers::Vector<uint32_t>& keys) {
  if (keys.size() == 0)
    return;
  uint32_t log2 = 6;
  while (log2 < 26 && (uint64_t{1} << log2) < uint64_t{keys.size()} * 16)
    ++log2;
  shift_ = 32 - log2;
  bits_.assign((size_t{1} << log2) / 64, 0);
  for (uint32_t key : keys) {
    const uint32_t slot = (key * 0x9E3779B1u) >> shift_;
    bits_[slot >> 6] |= uint64_t{1} << (slot & 63);
  }
}

}  // namespace adblock
