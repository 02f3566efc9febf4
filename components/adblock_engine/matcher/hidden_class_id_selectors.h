// The generic hide selectors that can apply to the class and id names seen in
// a page: for each class C, ".C" when it was filed as a lone class and every
// selector of C's bucket; then the same for each id; minus the selectors the
// page's host excepts. Reads only the generic class and id stores of the
// stored cosmetic table, in place.
//
//   std::vector<std::string> s = HiddenClassIdSelectors(table, {"banner"},
//                                                        {}, {});  // .banner
//
// Pure function of the table; safe on any thread that may read it.

#ifndef COMPONENTS_ADBLOCK_ENGINE_MATCHER_HIDDEN_CLASS_ID_SELECTORS_H_
#define COMPONENTS_ADBLOCK_ENGINE_MATCHER_HIDDEN_CLASS_ID_SELECTORS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/storage/cosmetic_filter_cache_generated.h"

namespace adblock::cosmetic {

// Class-derived selectors first, then id-derived ones, each in input order
// and stored order; nothing is dropped as a duplicate. Names match exactly,
// byte for byte; an empty name matches nothing. Each name costs one SlotHash
// and two short probes; allocates the results and the exception set.
// REQUIRES: every text is valid UTF-8 (the caller checks); `table` was
// written by CosmeticFilterCacheBuilder.
std::vector<std::string> HiddenClassIdSelectors(
    const adblock::fb::CosmeticFilterCache& table,
    std::span<const std::string_view> classes,
    std::span<const std::string_view> ids,
    std::span<const std::string_view> exceptions);

}  // namespace adblock::cosmetic

#endif  // COMPONENTS_ADBLOCK_ENGINE_MATCHER_HIDDEN_CLASS_ID_SELECTORS_H_
