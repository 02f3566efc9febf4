#include "components/adblock_engine/matcher/rule_index.h"

#include <utility>

#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/matcher/rule_regex.h"
#include "components/adblock_engine/parser/network_filter.h"

namespace adblock {

namespace {

std::span<const uint32_t> KeysOf(const flatbuffers::Vector<uint32_t>& keys) {
  // Keys are stored little-endian, as the host reads them.
  return {keys.data(), keys.size()};
}

// What one pattern of a rule with `mask` needs of the lowered URL.
internal::TrigramBits OnePatternTrigramBits(std::string_view pattern,
                                            uint32_t mask) {
  namespace m = NetworkFilterMask;
  if (mask & m::FULL_REGEX) {
    // A pattern without both slashes never compiles, so never matches.
    if (pattern.size() < 2)
      return 0;
    return internal::LoweredTrigramBits(RequiredRegexLiteral(
        RuleRegexText(pattern, false, false, true), !(mask & m::MATCH_CASE)));
  }
  if (!(mask & m::HAS_WILDCARD))
    return internal::LoweredTrigramBits(pattern);
  // Wildcards and separators match no fixed byte: only the runs between.
  internal::TrigramBits bits = 0;
  ForEachPlainRun(pattern, [&bits](std::string_view run) {
    bits |= internal::LoweredTrigramBits(run);
  });
  return bits;
}

}  // namespace

internal::TrigramBits PatternTrigramBits(const fb::StoredRule& rule,
                                         uint32_t mask) {
  if (const flatbuffers::String* pattern = rule.pattern())
    return OnePatternTrigramBits(pattern->string_view(), mask);
  const auto* patterns = rule.patterns();
  if (!patterns || patterns->size() == 0)
    return 0;
  // A fused rule matches when one of its patterns does: only the trigrams all
  // of them need are certain.
  internal::TrigramBits bits = ~internal::TrigramBits{0};
  for (const flatbuffers::String* pattern : *patterns)
    bits &= OnePatternTrigramBits(pattern->string_view(), mask);
  return bits;
}

RuleIndex::RuleIndex(std::shared_ptr<const RuleStorage> storage)
    : storage_(std::move(storage)) {
  ADBLOCK_CHECK(storage_ != nullptr);
  KeyTable::MapKeys map_keys;
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    const NetworkListId id = static_cast<NetworkListId>(i);
    const fb::NetworkFilterList& l = storage_->list(id);
    map_keys[KeyTable::MapIndex(id, false)] = KeysOf(*l.token_keys());
    map_keys[KeyTable::MapIndex(id, true)] = KeysOf(*l.domain_keys());
    for (bool domain_map : {false, true}) {
      const auto* rules = domain_map ? l.domain_rules() : l.token_rules();
      std::vector<EntryGate>& gates = entry_gates_[i][domain_map];
      gates.reserve(rules->size());
      for (const fb::StoredRule* rule : *rules) {
        const uint32_t mask = rule->mask();
        const flatbuffers::String* host =
            (mask & NetworkFilterMask::HOSTNAME_ANCHOR) ? rule->hostname()
                                                        : nullptr;
        gates.push_back(
            {mask,
             host ? internal::FoldTrigramBits(
                        internal::ByteTrigramBits(host->string_view()))
                  : 0,
             PatternTrigramBits(*rule, mask)});
      }
    }
  }
  key_table_.Build(map_keys);
}

}  // namespace adblock
