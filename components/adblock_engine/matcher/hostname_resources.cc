/*
 * Selects the cosmetic rules of one host in two passes over the stored table. The host becomes a
 * list of hashes, and each is looked up in three sorted hash vectors whose parallel vectors hold
 * hide selectors, scriptlet calls and rule sets. The first pass adds rules and remembers the rule
 * sets met; the second applies their exceptions, so an exception filed at one level can cancel a
 * rule of another. Sorting and subtraction come last.
 */
#include "components/adblock_engine/matcher/hostname_resources.h"

#include <algorithm>

#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/storage/cosmetic_table.h"

namespace adblock::cosmetic {
namespace {

using StoredStrings =
    flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>;

// Sorting comes first because std::unique drops equal neighbours only; the sorted result is also
// what Subtract needs.
void SortUnique(std::vector<std::string_view>* texts) {
  std::sort(texts->begin(), texts->end());
  texts->erase(std::unique(texts->begin(), texts->end()), texts->end());
}

// Removes from the sorted `texts` every text of the sorted `removed`.
void Subtract(std::vector<std::string_view>* texts,
              const std::vector<std::string_view>& removed) {
  if (removed.empty() || texts->empty())
    return;
  std::vector<std::string_view> kept;
  kept.reserve(texts->size());
  // For equal texts, set_difference cancels one copy per copy in `removed`, so a duplicate in
  // `texts` could survive its exception. Callers therefore run SortUnique on both sides. The
  // output goes to a separate vector because it may not overlap the inputs.
  std::set_difference(texts->begin(), texts->end(), removed.begin(),
                      removed.end(), std::back_inserter(kept));
  *texts = std::move(kept);
}

// A null vector is a field that was not stored and counts as empty.
void AppendAll(const StoredStrings* texts, std::vector<std::string_view>* out) {
  if (!texts)
    return;
  for (const flatbuffers::String* text : *texts)
    out->push_back(text->string_view());
}

bool IsLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Requires IsLowerHex(c). One comparison is enough because the digits come before the letters in
// ASCII: 'c' gives 2 + 10 = 12.
uint8_t LowerHexValue(char c) {
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

}  // namespace

void HostnameSuffixHashes(std::string_view text,
                          size_t end,
                          size_t limit,
                          std::vector<uint64_t>* out) {
  ADBLOCK_CHECK(end <= text.size());
  if (end == 0)
    return;
  // Keeping i below `end` also keeps i + 1 <= end, so the length computed in the loop cannot wrap
  // around. For "a.b" with end and limit 3, the dot at 1 adds "b", and the whole "a.b" follows.
  const size_t stop = std::min(limit, end);
  for (size_t i = 0; i < stop; ++i) {
    if (text[i] == '.')
      out->push_back(TokenHash(text.substr(i + 1, end - (i + 1))));
  }
  out->push_back(TokenHash(text.substr(0, end)));
}

std::vector<uint64_t> CosmeticHostHashes(std::string_view host,
                                         HostDomainRange domain) {
  // The resolver promises start <= end <= size; clamp anyway so that a range
  // that breaks it gives a wrong answer, never a read out of bounds.
  const size_t end = std::min<size_t>(domain.end, host.size());
  const size_t start = std::min<size_t>(domain.start, end);
  const std::string_view registrable = host.substr(start, end - start);

  std::vector<uint64_t> hashes;
  // The entity part ends at the first dot of the registrable domain. For "w.e.s.t" with range {2,
  // 7}, that dot is at 1 within "e.s.t", so p is 3: the call adds "e" and "w.e", and the line
  // after it adds "s.t".
  const size_t dot = registrable.find('.');
  if (dot != std::string_view::npos) {
    const size_t p = start + dot;
    HostnameSuffixHashes(host, p, p, &hashes);
    hashes.push_back(TokenHash(host.substr(p + 1, end - (p + 1))));
  }
  // Suffixes that begin inside the registrable domain are public suffixes
  // (or its own labels), never hosts a rule names for this page.
  HostnameSuffixHashes(host, host.size(),
                       registrable.empty() ? host.size() : start, &hashes);
  return hashes;
}

bool SortedStringsContain(const StoredStrings& sorted,
                          std::string_view text,
                          size_t* index) {
  size_t lo = 0;
  size_t hi = sorted.size();
  while (lo < hi) {
    // Written as an offset from lo so that the sum cannot overflow. Every string before lo is less
    // than `text`, and every string from hi on is not.
    const size_t mid = lo + (hi - lo) / 2;
    if (sorted.GetAsString(static_cast<flatbuffers::uoffset_t>(mid))
            ->string_view() < text) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // Set on a miss too, where it is the position at which `text` would be inserted, possibly
  // sorted.size().
  if (index)
    *index = lo;
  return lo < sorted.size() &&
         sorted.GetAsString(static_cast<flatbuffers::uoffset_t>(lo))
                 ->string_view() == text;
}

HostHashIndexes::HostHashIndexes(const adblock::fb::CosmeticFilterCache& table)
    : hide(table.host_hide_hashes()),
      script(table.host_script_hashes()),
      rules(table.host_rule_hashes()) {}

HostnameSelection SelectHostnameRules(
    const adblock::fb::CosmeticFilterCache& table,
    std::string_view host,
    HostDomainRange domain,
    const HostHashIndexes* indexes) {
  const auto* hide_hashes = table.host_hide_hashes();
  const auto* hide_selectors = table.host_hide_selectors();
  const auto* script_hashes = table.host_script_hashes();
  const auto* script_values = table.host_script_values();
  const auto* rule_hashes = table.host_rule_hashes();
  const auto* rule_sets = table.host_rule_sets();
  // The builder always writes these, with parallel vectors of equal length.
  ADBLOCK_CHECK(hide_hashes && hide_selectors && script_hashes &&
                script_values && rule_hashes && rule_sets);
  ADBLOCK_CHECK(hide_hashes->size() == hide_selectors->size() &&
                script_hashes->size() == script_values->size() &&
                rule_hashes->size() == rule_sets->size());

  HostnameSelection out;
  if (host.empty())
    return out;
  const std::vector<uint64_t> hashes = CosmeticHostHashes(host, domain);

  // The sets that reach the record, and the rule sets met on the way, so
  // that exceptions are applied only after every hash has added its rules.
  std::vector<const adblock::fb::HostRuleSet*> met_sets;
  // Gives the half-open range of entries filed under one hash, through the prebuilt index if there
  // is one. Inside the lambda, `hashes` is the stored vector and hides the host's own list of the
  // same name.
  auto range = [&](const flatbuffers::Vector<uint64_t>* hashes,
                   const HashRangeIndex* index, uint64_t hash) {
    return index ? index->EqualRange(hash) : EqualHashRange(hashes, hash);
  };
  for (const uint64_t hash : hashes) {
    auto [first, last] =
        range(hide_hashes, indexes ? &indexes->hide : nullptr, hash);
    for (uint32_t i = first; i < last; ++i)
      out.hide.push_back(hide_selectors->Get(i)->string_view());

    std::tie(first, last) =
        range(script_hashes, indexes ? &indexes->script : nullptr, hash);
    for (uint32_t i = first; i < last; ++i) {
      std::string_view call = script_values->Get(i)->string_view();
      // A stored value is the call text followed by two lowercase hex digits of mask: "set-y04" is
      // the call "set-y" with mask 0x04. A value without those digits is entered under the empty
      // call with mask 0.
      uint8_t mask = 0;
      const size_t n = call.size();
      if (n >= 2 && IsLowerHex(call[n - 2]) && IsLowerHex(call[n - 1])) {
        mask = static_cast<uint8_t>(LowerHexValue(call[n - 2]) << 4 |
                                    LowerHexValue(call[n - 1]));
        call.remove_suffix(2);
      } else {
        call = std::string_view();
      }
      // The same call filed at several levels becomes one entry with the masks joined, so 0x1 and
      // 0x0 give 0x1. A call with mask 0 still gets its entry.
      out.scriptlets[call] |= mask;
    }

    std::tie(first, last) =
        range(rule_hashes, indexes ? &indexes->rules : nullptr, hash);
    // Unlike the two ranges above, just the first entry is read: a rule set gathers all the rules
    // of its hash.
    if (first != last) {
      const adblock::fb::HostRuleSet* set = rule_sets->Get(first);
      met_sets.push_back(set);
      AppendAll(set->procedural_rules(), &out.procedural);
    }
  }

  std::vector<std::string_view> procedural_exceptions;
  bool clear_scriptlets = false;
  for (const adblock::fb::HostRuleSet* set : met_sets) {
    AppendAll(set->unhide_selectors(), &out.exceptions);
    AppendAll(set->procedural_exceptions(), &procedural_exceptions);
    if (const StoredStrings* calls = set->script_exceptions()) {
      // The map keys lost their mask digits above, so an exception removes its call whatever the
      // mask. An empty text stands for all calls.
      for (const flatbuffers::String* call : *calls) {
        if (call->size() == 0)
          clear_scriptlets = true;
        else
          out.scriptlets.erase(call->string_view());
      }
    }
  }
  if (clear_scriptlets)
    out.scriptlets.clear();

  // All four lists must be sorted and unique before the subtractions below.
  SortUnique(&out.hide);
  SortUnique(&out.procedural);
  SortUnique(&out.exceptions);
  SortUnique(&procedural_exceptions);
  Subtract(&out.hide, out.exceptions);
  Subtract(&out.procedural, procedural_exceptions);
  return out;
}

}  // namespace adblock::cosmetic
