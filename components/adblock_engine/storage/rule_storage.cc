/*
 * Copies a finished buffer, then takes from the copy the root pointer, the domain hash map and the
 * debug flag.
 */
#include "components/adblock_engine/storage/rule_storage.h"

#include <algorithm>
#include <cstring>

#include "components/adblock_engine/internal/check.h"

namespace adblock {

RuleStorage::RuleStorage(std::span<const uint8_t> finished)
    : words_(new uint64_t[(finished.size() + 7) / 8]), size_(finished.size()) {
  std::memcpy(words_.get(), finished.data(), finished.size());
  // The root points into the copy, so the caller's buffer may go away afterwards.
  root_ = fb::GetRuleStorage(data());
  // list() indexes this vector by NetworkListId without a check of its own.
  ADBLOCK_CHECK(root_->lists()->size() == kNetworkListCount);
  const auto* hashes = root_->domain_hashes();
  domain_index_.Reserve(hashes->size());
  for (flatbuffers::uoffset_t i = 0; i < hashes->size(); ++i)
    domain_index_.Insert(hashes->Get(i), i);
  debug_ = root_->debug();
}

}  // namespace adblock
