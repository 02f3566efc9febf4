// The host-specific cosmetic rules of one page: every hide, procedural and
// scriptlet rule filed under the page host, its parent domains or its entity,
// minus the exceptions filed under any of them. Reads the stored cosmetic
// table in place; each lookup is a binary search in a sorted hash vector.
//
//   HostnameSelection s = SelectHostnameRules(table, "www.example.com",
//                                             GetHostDomain(host));
//   s.hide;  // ".ad", ...
//
// Pure functions of the table and their arguments; safe on any thread that
// may read the table.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_HOSTNAME_RESOURCES_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_HOSTNAME_RESOURCES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/resources/scriptlet_assembly.h"
#include "components/adblock_engine/storage/cosmetic_filter_cache_generated.h"
#include "components/adblock_engine/storage/cosmetic_table.h"

namespace adblock::cosmetic {

// Appends the TokenHash of `text[0, end)` after each "." that lies before
// `limit` (from just after the dot up to `end`), then of the whole of
// `text[0, end)`. Nothing when `end` is 0. Dots at or past `end` are ignored.
// REQUIRES: end <= text.size().
void HostnameSuffixHashes(std::string_view text,
                          size_t end,
                          size_t limit,
                          std::vector<uint64_t>* out);

// The entity hashes, then the host hashes, of `host` whose registrable domain
// is `domain` (as the domain resolver gave it). The entity hashes are those
// of the host up to the first "." of its registrable domain and its suffixes,
// and of the registrable domain after that dot; the host hashes those of the
// host and of each of its suffixes that starts no later than the registrable
// domain. A range that is not a suffix of the host, as a resolver may give
// for a host with a trailing dot, is read only within its bounds.
std::vector<uint64_t> CosmeticHostHashes(std::string_view host,
                                         HostDomainRange domain);

// The selection for one host. Views point into the stored table and live as
// long as it.
struct HostnameSelection {
  // Sorted by bytes, each text once; the host's exceptions removed.
  std::vector<std::string_view> hide;
  // JSON texts of ProceduralOrActionFilter records; sorted, each once, the
  // host's procedural exceptions removed.
  std::vector<std::string_view> procedural;
  // The host's unhide selectors, sorted, each once.
  std::vector<std::string_view> exceptions;
  ScriptletCalls scriptlets;
};

// Indexes of the three host hash vectors of one table, built once per
// engine. Views the table, which must outlive them.
struct HostHashIndexes {
  explicit HostHashIndexes(const adblock::fb::CosmeticFilterCache& table);
  HashRangeIndex hide;
  HashRangeIndex script;
  HashRangeIndex rules;
};

// Collects the rules of `host`. Generic selectors are not included; the
// caller adds them (minus `exceptions`) unless generic hiding is off. An
// empty host selects nothing. O(hashes * log(rules) + result).
// REQUIRES: `table` was written by CosmeticFilterCacheBuilder.
// `indexes`, when given, must be those of `table`.
HostnameSelection SelectHostnameRules(
    const adblock::fb::CosmeticFilterCache& table,
    std::string_view host,
    HostDomainRange domain,
    const HostHashIndexes* indexes = nullptr);

// Whether the sorted stored vector `sorted` holds `text`. Binary search.
bool SortedStringsContain(
    const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>& sorted,
    std::string_view text,
    size_t* index = nullptr);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_HOSTNAME_RESOURCES_H_
