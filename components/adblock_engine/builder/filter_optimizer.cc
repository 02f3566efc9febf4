#include "components/adblock_engine/builder/filter_optimizer.h"

#include <algorithm>
#include <utility>

namespace adblock {

NetworkFilter FuseRules(std::vector<NetworkFilter> group) {
  NetworkFilter fused = group.front();
  bool any_raw = false;
  std::string raw;
  bool empty_member = false;
  FilterPart::AnyOf texts;
  for (const NetworkFilter& member : group) {
    if (member.raw_line) {
      if (any_raw)
        raw += " <+> ";
      raw += member.raw_line->text();
      any_raw = true;
    }
    if (member.filter.is_empty()) {
      empty_member = true;
    } else if (const TextRef* simple = member.filter.simple_if()) {
      texts.emplace_back(simple->text());
    } else {
      const FilterPart::AnyOf& any = *member.filter.any_of_if();
      texts.insert(texts.end(), any.begin(), any.end());
    }
  }
  // Every member has the group's mask, wildcard and regex bits included.
  fused.raw_line =
      any_raw ? std::optional<TextRef>(TextRef::Own(raw)) : std::nullopt;
  if (empty_member || texts.empty())
    fused.filter.value = FilterPart::Empty();
  else if (texts.size() == 1)
    fused.filter.value = TextRef::Own(texts.front());
  else
    fused.filter.value = std::move(texts);
  return fused;
}

std::vector<NetworkFilter> OptimizeRules(std::vector<NetworkFilter> rules,
                                         const BadfilterIds& badfilter) {
  // The group key is a function of the mask alone (its bits and whether the
  // rule is a whole regex), so grouping by mask is the same grouping. Groups
  // keep first-seen order so the result never depends on a hash seed.
  internal::U64Map<uint32_t> group_of;
  std::vector<std::vector<NetworkFilter>> groups;
  for (NetworkFilter& rule : rules) {
    if (!badfilter.empty() && badfilter.Find(rule.ContentHash()))
      continue;
    auto [index, inserted] =
        group_of.Insert(rule.mask, static_cast<uint32_t>(groups.size()));
    if (inserted)
      groups.emplace_back();
    groups[*index].push_back(std::move(rule));
  }
  std::vector<NetworkFilter> fused;
  std::vector<NetworkFilter> single;
  for (std::vector<NetworkFilter>& group : groups) {
    if (group.size() == 1)
      single.push_back(std::move(group.front()));
    else
      fused.push_back(FuseRules(std::move(group)));
  }
  for (NetworkFilter& rule : single)
    fused.push_back(std::move(rule));
  std::stable_sort(fused.begin(), fused.end(),
                   [](const NetworkFilter& a, const NetworkFilter& b) {
                     return a.id < b.id;
                   });
  return fused;
}

}  // namespace adblock
