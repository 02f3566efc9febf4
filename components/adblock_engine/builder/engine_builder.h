// The engine builder: reads every line of every list of a FilterSet, files
// network rules into the eight network lists and cosmetic rules into the
// cosmetic cache, and writes everything into one RuleStorage. Never fails:
// lines that give no rule are counted and skipped.
//
//   std::shared_ptr<const RuleStorage> storage =
//       BuildRuleStorage(std::move(set), /*optimize=*/true);
//
// A build runs on one thread and consumes its FilterSet.

#ifndef COMPONENTS_ADBLOCK_ENGINE_BUILDER_ENGINE_BUILDER_H_
#define COMPONENTS_ADBLOCK_ENGINE_BUILDER_ENGINE_BUILDER_H_

#include <cstddef>
#include <memory>

#include "components/adblock_engine/builder/network_filter_list.h"
#include "components/adblock_engine/parser/filter_set.h"
#include "components/adblock_engine/storage/rule_storage.h"

namespace adblock {

// `budget` bounds the estimated buffer size; rules past it are skipped and
// counted in their list's statistics. Tests pass a small one.
std::shared_ptr<const RuleStorage> BuildRuleStorage(
    FilterSet set,
    bool optimize,
    size_t budget = StorageWriter::kDefaultBudget);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_BUILDER_ENGINE_BUILDER_H_
