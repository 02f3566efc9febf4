// The filter optimiser: token-less rules of one list that differ only in
// their patterns are fused into one rule holding all the patterns, so a
// request tests one rule (one compiled pattern set) instead of many.
//
//   std::vector<NetworkFilter> out = OptimizeRules(std::move(pending), ids);
//
// Runs once per list during a build; keeps no state.

#ifndef COMPONENTS_ADBLOCK_ENGINE_BUILDER_FILTER_OPTIMIZER_H_
#define COMPONENTS_ADBLOCK_ENGINE_BUILDER_FILTER_OPTIMIZER_H_

#include <vector>

#include "components/adblock_engine/internal/u64_map.h"
#include "components/adblock_engine/parser/network_filter.h"

namespace adblock {

// Content hashes of the "badfilter" rules of a whole filter set.
using BadfilterIds = internal::U64Map<char>;

// Drops rules disabled by `badfilter`, fuses each group of rules with equal
// masks, and returns the fused and single rules sorted by `id` (stable).
std::vector<NetworkFilter> OptimizeRules(std::vector<NetworkFilter> rules,
                                         const BadfilterIds& badfilter);

// REQUIRES: two or more rules with equal masks.
NetworkFilter FuseRules(std::vector<NetworkFilter> group);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_BUILDER_FILTER_OPTIMIZER_H_
