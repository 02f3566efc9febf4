// The invariants of a parsed cosmetic rule that the cosmetic cache relies on,
// for tests and fuzzers that check every rule a list gives.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_COSMETIC_FILTER_INVARIANTS_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_COSMETIC_FILTER_INVARIANTS_H_

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "components/adblock_engine/parser/cosmetic_filter.h"

namespace adblock::test {

inline bool IsAbsentOrSortedNonEmpty(
    const std::optional<std::vector<uint64_t>>& hashes) {
  return !hashes ||
         (!hashes->empty() && std::is_sorted(hashes->begin(), hashes->end()));
}

inline bool KeepsCosmeticInvariants(const cosmetic::CosmeticFilter& rule) {
  namespace mask = cosmetic::CosmeticFilterMask;
  if (rule.selector.empty() ||
      (rule.mask & ~(mask::UNHIDE | mask::SCRIPT_INJECT))) {
    return false;
  }
  if (!IsAbsentOrSortedNonEmpty(rule.hostnames) ||
      !IsAbsentOrSortedNonEmpty(rule.entities) ||
      !IsAbsentOrSortedNonEmpty(rule.not_hostnames) ||
      !IsAbsentOrSortedNonEmpty(rule.not_entities)) {
    return false;
  }
  const bool plain = rule.plain_selector().has_value();
  if ((rule.mask & mask::SCRIPT_INJECT) && (!plain || rule.action))
    return false;
  if ((rule.mask & mask::UNHIDE) && (rule.not_hostnames || rule.not_entities))
    return false;
  // Without a positive host or entity only plain hiding has a generic form.
  if (!rule.hostnames && !rule.entities &&
      (!plain || rule.action || (rule.mask & mask::SCRIPT_INJECT))) {
    return false;
  }
  return true;
}

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_COSMETIC_FILTER_INVARIANTS_H_
