// Network filter lists: the eight lists of stored network rules, each two
// sorted multimaps (token key -> rules, domain key -> rules) inside the
// engine's FlatBuffers buffer. The build side files rules as they are added
// and writes each list once (storage/network_lists.h reads them).
//
//   StorageWriter writer;
//   NetworkFilterListBuilder builder(/*optimize=*/true);
//   builder.AddRule(std::move(rule), kNoSource, kNoSource, writer);
//   auto list = builder.Finish(badfilter_ids, writer);
//
// Builders exist only during a build, on its one thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_BUILDER_NETWORK_FILTER_LIST_H_
#define COMPONENTS_ADBLOCK_ENGINE_BUILDER_NETWORK_FILTER_LIST_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "components/adblock_engine/builder/filter_optimizer.h"
#include "components/adblock_engine/builder/rule_tokens.h"
#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/parser/network_filter.h"
#include "components/adblock_engine/storage/network_lists.h"
#include "components/adblock_engine/storage/rule_storage_generated.h"

namespace adblock {

// The buffer under construction, with the domain index table and the size
// budget that keeps it well inside the format's 2 GiB limit.
class StorageWriter {
 public:
  // Rules whose estimated stored size would take the buffer past this are
  // skipped (and counted by the caller): a huge input must not overflow a
  // 32-bit offset or abort the browser.
  static constexpr size_t kDefaultBudget = size_t{1} << 30;

  // `initial_bytes` sizes the buffer up front so that it need not regrow
  // (and copy itself) while a large list is written.
  explicit StorageWriter(size_t budget = kDefaultBudget,
                         size_t initial_bytes = 1 << 20);

  flatbuffers::FlatBufferBuilder& fbb() { return fbb_; }
  // Index of `hash` in the domain table, appended on first use.
  uint32_t DomainIndex(uint64_t hash);
  const std::vector<uint64_t>& domain_hashes() const { return domain_hashes_; }

  // Reserves `bytes` of the budget; false (nothing reserved) when it would
  // pass the budget.
  bool Reserve(size_t bytes);

 private:
  flatbuffers::FlatBufferBuilder fbb_;
  std::vector<uint64_t> domain_hashes_;
  internal::U64Map<uint32_t> domain_index_;
  size_t budget_;
  size_t reserved_ = 0;
};

// An upper bound of the bytes `rule` takes once stored, with `entries`
// filing entries.
size_t EstimateStoredRuleBytes(const NetworkFilter& rule, size_t entries);

flatbuffers::Offset<fb::StoredRule> WriteStoredRule(const NetworkFilter& rule,
                                                    uint32_t source_list,
                                                    uint32_t source_line,
                                                    StorageWriter& writer);

// 16 bytes: the two 32-bit fields side by side leave no padding.
struct FilingEntry {
  uint32_t key;
  uint32_t position;
  uint64_t content_hash;
};

class NetworkFilterListBuilder {
 public:
  explicit NetworkFilterListBuilder(bool optimize);

  // Files `rule`, which it may take over. False when it was skipped for the
  // size budget.
  bool AddRule(NetworkFilter&& rule,
               uint32_t source_list,
               uint32_t source_line,
               StorageWriter& writer);

  // Optimises the held-back rules, drops entries disabled by `badfilter`,
  // writes both maps and the list table.
  flatbuffers::Offset<fb::NetworkFilterList> Finish(
      const BadfilterIds& badfilter,
      StorageWriter& writer);

 private:
  std::vector<FilingEntry> token_entries_;
  std::vector<FilingEntry> domain_entries_;
  TokenFrequencyTable frequency_;
  std::vector<NetworkFilter> pending_;
  TokenBuffer tokens_;
  bool optimize_;
};

// Finishes the lists in id order and writes the vector of the eight tables.
flatbuffers::Offset<
    flatbuffers::Vector<flatbuffers::Offset<fb::NetworkFilterList>>>
FinishNetworkLists(
    std::array<NetworkFilterListBuilder, kNetworkListCount>& lists,
    const BadfilterIds& badfilter,
    StorageWriter& writer);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_BUILDER_NETWORK_FILTER_LIST_H_
