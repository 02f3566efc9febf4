// Helpers for tests of the network storage: build a storage from list text,
// read back what a list holds, and the token hashes of words.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_RULE_STORAGE_TEST_UTIL_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_RULE_STORAGE_TEST_UTIL_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/builder/engine_builder.h"
#include "components/adblock_engine/parser/tokens.h"

namespace adblock::test {

// TokenHash of each word, in order.
inline std::vector<uint64_t> TokenHashes(std::vector<std::string_view> words) {
  std::vector<uint64_t> out;
  for (std::string_view w : words)
    out.push_back(TokenHash(w));
  return out;
}

inline std::shared_ptr<const RuleStorage> BuildStorage(
    std::vector<std::string_view> lists,
    bool debug = false,
    bool optimize = true) {
  FilterSet set(debug);
  for (std::string_view text : lists)
    (void)set.AddFilterList(text, 0);
  return BuildRuleStorage(std::move(set), optimize);
}

// One filing entry of a map, read back.
struct StoredEntry {
  uint32_t key;
  std::string pattern;  // the pattern, or the patterns joined with ","
  uint64_t id;

  friend bool operator==(const StoredEntry&, const StoredEntry&) = default;
};

inline std::string PatternText(const fb::StoredRule& rule) {
  if (rule.pattern())
    return rule.pattern()->str();
  std::string out;
  if (rule.patterns()) {
    for (const flatbuffers::String* p : *rule.patterns()) {
      if (!out.empty())
        out += ',';
      out += p->str();
    }
  }
  return out;
}

inline std::vector<StoredEntry> Entries(const RuleStorage& storage,
                                        NetworkListId id,
                                        bool domain_map) {
  const fb::NetworkFilterList& list = storage.list(id);
  const auto* keys = domain_map ? list.domain_keys() : list.token_keys();
  const auto* rules = domain_map ? list.domain_rules() : list.token_rules();
  std::vector<StoredEntry> out;
  for (flatbuffers::uoffset_t i = 0; i < keys->size(); ++i) {
    out.push_back({keys->Get(i), PatternText(*rules->Get(i)),
                   storage.RuleId(rules->Get(i))});
  }
  return out;
}

inline uint32_t Key(std::string_view token) {
  return static_cast<uint32_t>(TokenHash(token));
}

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_RULE_STORAGE_TEST_UTIL_H_
