/*
 * Writes network rules into a FlatBuffers buffer and files them under 32-bit keys. AddRule finds a
 * rule's tokens, charges its estimated size to the writer's budget, writes its table and notes the
 * table's offset in one or more filing entries; simple rules without a token may wait in
 * `pending_` instead. Finish fuses the waiting rules, removes entries disabled by a badfilter hash
 * and writes both maps sorted by key. The builders share the StorageWriter passed to them, and a
 * builder's AddRule calls must all come before its Finish.
 */
#include "components/adblock_engine/builder/network_filter_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "components/adblock_engine/internal/check.h"

namespace adblock {

namespace {

namespace m = NetworkFilterMask;
namespace f = NetworkFilterFlags;

// Replaces 64-bit hashes by 32-bit positions in the writer's domain table, adding hashes it has
// not seen. The result ascends by position, that is by first use in the build and not by hash, and
// a domain named twice is stored once.
flatbuffers::Offset<flatbuffers::Vector<uint32_t>> WriteDomainIndexes(
    const std::vector<uint64_t>& hashes,
    StorageWriter& writer) {
  std::vector<uint32_t> indexes;
  indexes.reserve(hashes.size());
  for (uint64_t hash : hashes)
    indexes.push_back(writer.DomainIndex(hash));
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  return writer.fbb().CreateVector(indexes);
}

// Two parallel vectors: keys[i] is the key of rules[i]. A rule filed under several keys appears
// once for each, as offsets to the same table.
struct FilingMap {
  flatbuffers::Offset<flatbuffers::Vector<uint32_t>> keys;
  flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<fb::StoredRule>>>
      rules;
};

// Sorts words by their high 32 bits, keeping the order of equal ones: a
// radix sort, a byte per pass, over the ~100k entries of a large list.
void StableSortByHighHalf(std::vector<uint64_t>* words) {
  std::vector<uint64_t> sorted(words->size());
  // Four passes, from the lowest byte of the key to the highest. Each pass keeps the order of
  // equal bytes, so the order made by the earlier passes survives; a pass that broke ties
  // differently would undo them.
  for (int shift = 32; shift < 64; shift += 8) {
    // Counts go one slot up, so that after the running sum start[b] is the first output place for
    // byte b. Bytes 2, 0, 2 give start[0] = 0 and start[2] = 1: the 0 goes to place 0 and the two
    // 2s to places 1 and 2.
    std::array<size_t, 257> start{};
    for (const uint64_t word : *words)
      ++start[((word >> shift) & 0xFF) + 1];
    for (size_t b = 1; b < start.size(); ++b)
      start[b] += start[b - 1];
    for (const uint64_t word : *words)
      sorted[start[(word >> shift) & 0xFF]++] = word;
    words->swap(sorted);
  }
}

// Entries go in key order, and in filing order under one key.
FilingMap WriteFilingMap(const std::vector<FilingEntry>& entries,
                         StorageWriter& writer) {
  // The key beside the filing index, packed in one word: sorted by key, the
  // words are in that order.
  ADBLOCK_CHECK(entries.size() <= UINT32_MAX);
  std::vector<uint64_t> order;
  order.reserve(entries.size());
  // An entry with key 5 at index 3 becomes 0x0000000500000003. The words start out in index order,
  // so a stable sort on the high half alone also leaves equal keys in filing order.
  for (size_t i = 0; i < entries.size(); ++i)
    order.push_back(uint64_t{entries[i].key} << 32 | i);
  StableSortByHighHalf(&order);
  std::vector<uint32_t> keys;
  std::vector<flatbuffers::Offset<fb::StoredRule>> rules;
  keys.reserve(entries.size());
  rules.reserve(entries.size());
  for (const uint64_t packed : order) {
    keys.push_back(static_cast<uint32_t>(packed >> 32));
    rules.push_back(flatbuffers::Offset<fb::StoredRule>(
        entries[static_cast<uint32_t>(packed)].position));
  }
  FilingMap map;
  map.keys = writer.fbb().CreateVector(keys);
  map.rules = writer.fbb().CreateVector(rules);
  return map;
}

// At most 4 + 1 + 3 bytes on top of the text.
size_t TextBytes(std::string_view text) {
  // Length prefix, terminator and alignment padding.
  return text.size() + 8;
}

}  // namespace

StorageWriter::StorageWriter(size_t budget, size_t initial_bytes)
    : fbb_(initial_bytes), budget_(budget) {}

// The size passed in is the index a new hash will take, so map and vector must grow together. The
// first hash gets 0, the next new one 1, and a repeat of the first gets 0 again.
uint32_t StorageWriter::DomainIndex(uint64_t hash) {
  auto [index, inserted] =
      domain_index_.Insert(hash, static_cast<uint32_t>(domain_hashes_.size()));
  if (inserted)
    domain_hashes_.push_back(hash);
  return *index;
}

bool StorageWriter::Reserve(size_t bytes) {
  // `reserved_` never exceeds `budget_`, so the subtraction cannot wrap, whereas adding `bytes` to
  // `reserved_` could. With 90 of 100 reserved, a request for 10 passes and one for 11 is refused.
  if (bytes > budget_ - reserved_)
    return false;
  reserved_ += bytes;
  return true;
}

// The 8 bytes per entry are its key and its rule offset in the filing map. A rule with just the
// pattern "/banner/ad." and one entry comes to 160 + 8 + (11 + 8) = 187.
size_t EstimateStoredRuleBytes(const NetworkFilter& rule, size_t entries) {
  // Table, vtable and vector headers of all thirteen fields, then the texts.
  size_t bytes = 160 + 8 * entries;
  // Twelve bytes per domain: 4 for the index in the rule and 8 for the hash that the domain table
  // may gain.
  bytes += 12 * (rule.domains_included.size() + rule.domains_excluded.size() +
                 rule.to_included.size() + rule.to_excluded.size());
  if (const TextRef* simple = rule.filter.simple_if())
    bytes += TextBytes(simple->text());
  else if (const FilterPart::AnyOf* any = rule.filter.any_of_if())
    for (const std::string& text : *any)
      bytes += TextBytes(text) + 4;
  if (rule.modifier_option)
    bytes += TextBytes(rule.modifier_option->text());
  if (rule.hostname)
    bytes += TextBytes(*rule.hostname);
  if (rule.tag)
    bytes += TextBytes(rule.tag->text());
  // Twice: a fused rule's raw text joins those of its members.
  if (rule.raw_line)
    bytes += 2 * TextBytes(rule.raw_line->text());
  return bytes;
}

flatbuffers::Offset<fb::StoredRule> WriteStoredRule(const NetworkFilter& rule,
                                                    uint32_t source_list,
                                                    uint32_t source_line,
                                                    StorageWriter& writer) {
  flatbuffers::FlatBufferBuilder& fbb = writer.fbb();
  // Children first: FlatBuffers writes a table after everything it points to.
  flatbuffers::Offset<flatbuffers::Vector<uint32_t>> included, excluded,
      to_included, to_excluded;
  if (!rule.domains_included.empty())
    included = WriteDomainIndexes(rule.domains_included, writer);
  if (!rule.domains_excluded.empty())
    excluded = WriteDomainIndexes(rule.domains_excluded, writer);
  if (!rule.to_included.empty())
    to_included = WriteDomainIndexes(rule.to_included, writer);
  if (!rule.to_excluded.empty())
    to_excluded = WriteDomainIndexes(rule.to_excluded, writer);
  flatbuffers::Offset<flatbuffers::String> pattern;
  flatbuffers::Offset<
      flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>>
      patterns;
  if (const TextRef* simple = rule.filter.simple_if()) {
    pattern = fbb.CreateString(simple->text());
  } else if (const FilterPart::AnyOf* any = rule.filter.any_of_if()) {
    // A single text is stored as `pattern`, just like a simple filter, and two or more as
    // `patterns`. A filter without text sets neither, which stands for a rule that matches any
    // URL.
    if (any->size() == 1) {
      pattern = fbb.CreateString(any->front());
    } else if (any->size() > 1) {
      std::vector<flatbuffers::Offset<flatbuffers::String>> texts;
      texts.reserve(any->size());
      for (const std::string& text : *any)
        texts.push_back(fbb.CreateString(text));
      patterns = fbb.CreateVector(texts);
    }
  }
  // An absent text gives a null offset, and its field is then left out below; a text that is
  // present but empty is still written.
  auto text = [&fbb](const std::optional<TextRef>& ref) {
    return ref ? fbb.CreateString(ref->text())
               : flatbuffers::Offset<flatbuffers::String>();
  };
  const auto modifier = text(rule.modifier_option);
  const auto hostname = rule.hostname
                            ? fbb.CreateString(*rule.hostname)
                            : flatbuffers::Offset<flatbuffers::String>();
  const auto tag = text(rule.tag);
  const auto raw_line = text(rule.raw_line);

  fb::StoredRuleBuilder table(fbb);
  table.add_mask(rule.mask);
  if (!included.IsNull())
    table.add_domains_included(included);
  if (!excluded.IsNull())
    table.add_domains_excluded(excluded);
  if (!to_included.IsNull())
    table.add_to_included(to_included);
  if (!to_excluded.IsNull())
    table.add_to_excluded(to_excluded);
  if (!pattern.IsNull())
    table.add_pattern(pattern);
  if (!patterns.IsNull())
    table.add_patterns(patterns);
  if (!modifier.IsNull())
    table.add_modifier_option(modifier);
  if (!hostname.IsNull())
    table.add_hostname(hostname);
  if (!tag.IsNull())
    table.add_tag(tag);
  if (!raw_line.IsNull())
    table.add_raw_line(raw_line);
  table.add_source_list(source_list);
  table.add_source_line(source_line);
  return table.Finish();
}

// Token use is counted per list, so a token crowded in one list can still be a good key in
// another.
NetworkFilterListBuilder::NetworkFilterListBuilder(bool optimize)
    : frequency_(TokenFrequencyTable::WithCommonTokens()), optimize_(optimize) {
  token_entries_.reserve(1024);
  domain_entries_.reserve(256);
}

bool NetworkFilterListBuilder::AddRule(NetworkFilter&& rule,
                                       uint32_t source_list,
                                       uint32_t source_line,
                                       StorageWriter& writer) {
  const TokenPlacement placement = CollectRuleTokens(rule, &tokens_);
  const size_t entries =
      placement == TokenPlacement::kDomainTokens ? tokens_.size() : 1;
  // Reserved before anything is written or filed, so a refused rule leaves no entry behind.
  if (!writer.Reserve(EstimateStoredRuleBytes(rule, entries)))
    return false;
  // Each entry carries the hash because a later badfilter line may disable the rule, and by then
  // it exists only as a stored table.
  const uint64_t content_hash = rule.ContentHash();

  // Only rules that lose nothing by fusing are held back. Grouping looks at the mask alone and the
  // first member supplies the other fields, so differing domains, hostnames, tags, redirects or
  // csp values would be lost. The source is dropped, since a fused rule can come from several
  // lines.
  if (optimize_ && rule.domains_included.empty() &&
      rule.domains_excluded.empty() && placement == TokenPlacement::kNoToken &&
      !(rule.mask & m::HOSTNAME_ANCHOR) &&
      !(rule.flags & (f::REDIRECT | f::CSP)) && !rule.tag) {
    frequency_.CountUse(0);
    pending_.push_back(std::move(rule));
    return true;
  }

  // FlatBuffers builds back to front and counts offsets from the buffer's end, so this position
  // stays valid as the buffer grows.
  const uint32_t position =
      WriteStoredRule(rule, source_list, source_line, writer).o;
  switch (placement) {
    case TokenPlacement::kNoToken:
      frequency_.CountUse(0);
      token_entries_.push_back({0, position, content_hash});
      break;
    case TokenPlacement::kBestToken: {
      // The choice depends on the uses counted so far, and the chosen key must be counted
      // afterwards so that later rules spread over other tokens.
      const uint32_t key =
          static_cast<uint32_t>(frequency_.ChooseToken(tokens_));
      frequency_.CountUse(key);
      token_entries_.push_back({key, position, content_hash});
      break;
    }
    case TokenPlacement::kDomainTokens:
      // One stored table serves all the domains; only the small entries are repeated.
      for (uint64_t token : tokens_) {
        domain_entries_.push_back(
            {static_cast<uint32_t>(token), position, content_hash});
      }
      break;
  }
  return true;
}

flatbuffers::Offset<fb::NetworkFilterList> NetworkFilterListBuilder::Finish(
    const BadfilterIds& badfilter,
    StorageWriter& writer) {
  // Disabled members must be dropped before fusing: the fused rule has a hash of its own, so the
  // pass over the entries below could no longer find them.
  if (!pending_.empty()) {
    std::vector<NetworkFilter> optimized =
        OptimizeRules(std::move(pending_), badfilter);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending_.clear();
    for (const NetworkFilter& rule : optimized) {
      const uint32_t position =
          WriteStoredRule(rule, kNoSource, kNoSource, writer).o;
      token_entries_.push_back({0, position, rule.ContentHash()});
    }
  }
  if (!badfilter.empty()) {
    auto disabled = [&badfilter](const FilingEntry& entry) {
      return badfilter.Find(entry.content_hash) != nullptr;
    };
    // Only the entries go. The table of a disabled rule is already written and stays in the buffer
    // with no map pointing to it.
    std::erase_if(token_entries_, disabled);
    std::erase_if(domain_entries_, disabled);
  }
  const FilingMap tokens = WriteFilingMap(token_entries_, writer);
  const FilingMap domains = WriteFilingMap(domain_entries_, writer);
  return fb::CreateNetworkFilterList(writer.fbb(), tokens.keys, tokens.rules,
                                     domains.keys, domains.rules);
}

flatbuffers::Offset<
    flatbuffers::Vector<flatbuffers::Offset<fb::NetworkFilterList>>>
FinishNetworkLists(
    std::array<NetworkFilterListBuilder, kNetworkListCount>& lists,
    const BadfilterIds& badfilter,
    StorageWriter& writer) {
  std::vector<flatbuffers::Offset<fb::NetworkFilterList>> tables;
  tables.reserve(kNetworkListCount);
  // A list without rules still gets its table, so a list's position in the vector remains its id.
  for (NetworkFilterListBuilder& list : lists)
    tables.push_back(list.Finish(badfilter, writer));
  return writer.fbb().CreateVector(tables);
}

}  // namespace adblock
