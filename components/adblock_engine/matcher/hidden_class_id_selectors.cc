/*
 * Looks up each class and id name of a page in the stored slot tables and copies out the selectors
 * found there. One lambda serves both kinds, which differ just in the prefix and the tables passed
 * in. Each candidate is tested against the exceptions as full selector text right before it is
 * added.
 */
#include "components/adblock_engine/matcher/hidden_class_id_selectors.h"

#include <unordered_set>

#include "components/adblock_engine/storage/cosmetic_table.h"

namespace adblock::cosmetic {

std::vector<std::string> HiddenClassIdSelectors(
    const adblock::fb::CosmeticFilterCache& table,
    std::span<const std::string_view> classes,
    std::span<const std::string_view> ids,
    std::span<const std::string_view> exceptions) {
  std::vector<std::string> out;
  if (classes.empty() && ids.empty())
    return out;
  // The set holds views of the caller's texts, which suffices because it dies with this call.
  const std::unordered_set<std::string_view> excepted(exceptions.begin(),
                                                      exceptions.end());
  auto collect = [&](std::span<const std::string_view> names, char prefix,
                     const auto* simple, const auto* bucket_keys,
                     const auto* bucket_selectors) {
    std::string selector;
    for (const std::string_view name : names) {
      // This table is keyed by the bare name, so the selector is rebuilt with its prefix: "banner"
      // becomes ".banner", the form the exceptions are compared in.
      if (SlotTableContains(simple, name)) {
        selector.assign(1, prefix);
        selector.append(name);
        if (!excepted.contains(selector))
          out.push_back(selector);
      }
      const adblock::fb::SelectorList* list =
          SlotTableFind(bucket_keys, bucket_selectors, name);
      if (!list || !list->selectors())
        continue;
      for (const flatbuffers::String* stored : *list->selectors()) {
        if (!excepted.contains(stored->string_view()))
          out.emplace_back(stored->string_view());
      }
    }
  };
  collect(classes, '.', table.generic_class_names(), table.class_bucket_keys(),
          table.class_bucket_selectors());
  collect(ids, '#', table.generic_id_names(), table.id_bucket_keys(),
          table.id_bucket_selectors());
  return out;
}

}  // namespace adblock::cosmetic
