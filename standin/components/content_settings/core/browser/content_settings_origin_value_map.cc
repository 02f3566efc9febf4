/*
 * Stores each type's rules in a map sorted by precedence, with a side index from primary host to
 * iterators into that map. Both change together under one lock: a rule is indexed after insertion
 * and unindexed before it is erased, because the index must not hold an iterator to a dead rule.
 * GetRule() probes the index for the host, its parent domains and the empty host, and keeps the
 * highest-ranked match.
 */
#include "components/content_settings/core/browser/content_settings_origin_value_map.h"

#include <algorithm>

#include "url/gurl.h"

namespace content_settings {

OriginValueMap::OriginValueMap() = default;
OriginValueMap::~OriginValueMap() = default;

// static
void OriginValueMap::Index(TypeRules& table, Rules::const_iterator it) {
  // A std::map iterator stays valid while other rules come and go, so it can be kept until this
  // rule is erased. Callers index a rule only when it is newly inserted, or it would be listed
  // twice.
  table.by_primary_host[it->first.first.GetHost()].push_back(it);
}

// static
void OriginValueMap::Unindex(TypeRules& table, Rules::const_iterator it) {
  auto bucket = table.by_primary_host.find(it->first.first.GetHost());
  if (bucket == table.by_primary_host.end()) {
    return;
  }
  // Iterators are compared, so other rules with the same host stay in the bucket.
  std::erase(bucket->second, it);
  if (bucket->second.empty()) {
    table.by_primary_host.erase(bucket);
  }
}

std::unique_ptr<RuleIterator> OriginValueMap::GetRuleIterator(
    ContentSettingsType type) const {
  base::AutoLock lock(lock_);
  auto it = rules_.find(type);
  if (it == rules_.end() || it->second.rules.empty()) {
    return nullptr;
  }
  // Copied in map order, so the iterator yields the highest precedence first and later writes do
  // not show in it.
  std::vector<Rule> rules;
  rules.reserve(it->second.rules.size());
  for (const auto& [patterns, entry] : it->second.rules) {
    rules.emplace_back(patterns.first, patterns.second, entry.value.Clone(),
                       entry.metadata);
  }
  return std::make_unique<RuleIterator>(std::move(rules));
}

std::unique_ptr<Rule> OriginValueMap::GetRule(const GURL& primary_url,
                                              const GURL& secondary_url,
                                              ContentSettingsType type,
                                              base::Time now) const {
  base::AutoLock lock(lock_);
  auto it = rules_.find(type);
  if (it == rules_.end()) {
    return nullptr;
  }
  const TypeRules& table = it->second;
  const PatternPairHigherPrecedence higher;
  const Rules::value_type* best = nullptr;
  auto consider = [&](std::string_view host) {
    auto bucket = table.by_primary_host.find(host);
    if (bucket == table.by_primary_host.end()) {
      return;
    }
    for (Rules::const_iterator rule : bucket->second) {
      // A bucket is in insertion order, so each candidate is ranked against the best so far.
      // Ranking first also spares the pattern matching for rules that cannot win.
      if ((best && !higher(rule->first, best->first)) ||
          rule->second.metadata.IsExpired(now) ||
          !rule->first.first.Matches(primary_url) ||
          !rule->first.second.Matches(secondary_url)) {
        continue;
      }
      best = &*rule;
    }
  };
  // The host as patterns compare it (trailing dots name the same host).
  std::string_view host = primary_url.host_piece();
  while (host.ends_with('.')) {
    host.remove_suffix(1);
  }
  for (std::string_view domain = host; !domain.empty();) {
    consider(domain);
    size_t dot = domain.find('.');
    domain = dot == std::string_view::npos ? std::string_view()
                                           : domain.substr(dot + 1);
  }
  // Rules without a host are found here. For a URL with an empty host the loop above does not run
  // and this is the only probe.
  consider(std::string_view());
  if (!best) {
    return nullptr;
  }
  return std::make_unique<Rule>(best->first.first, best->first.second,
                                best->second.value.Clone(),
                                best->second.metadata);
}

bool OriginValueMap::SetValue(const ContentSettingsPattern& primary,
                              const ContentSettingsPattern& secondary,
                              ContentSettingsType type,
                              base::Value value,
                              const RuleMetaData& metadata) {
  base::AutoLock lock(lock_);
  TypeRules& table = rules_[type];
  auto [it, inserted] = table.rules.try_emplace({primary, secondary});
  if (inserted) {
    Index(table, it);
  }
  Entry& entry = it->second;
  // Must be computed before the assignments below, which overwrite the old value and metadata.
  bool changed =
      inserted || entry.value != value || !(entry.metadata == metadata);
  entry.value = std::move(value);
  entry.metadata = metadata;
  return changed;
}

bool OriginValueMap::DeleteValue(const ContentSettingsPattern& primary,
                                 const ContentSettingsPattern& secondary,
                                 ContentSettingsType type) {
  base::AutoLock lock(lock_);
  auto it = rules_.find(type);
  if (it == rules_.end()) {
    return false;
  }
  TypeRules& table = it->second;
  auto rule = table.rules.find({primary, secondary});
  if (rule == table.rules.end()) {
    return false;
  }
  // Unindex() reads the host through the iterator, so it has to run before the erase.
  Unindex(table, rule);
  table.rules.erase(rule);
  if (table.rules.empty()) {
    rules_.erase(it);
  }
  return true;
}

void OriginValueMap::DeleteValues(ContentSettingsType type) {
  base::AutoLock lock(lock_);
  rules_.erase(type);
}

void OriginValueMap::ReplaceValues(ContentSettingsType type,
                                   std::vector<Rule> rules) {
  // Built before the lock is taken, so readers wait only for the swap.
  TypeRules table;
  for (Rule& rule : rules) {
    auto [it, inserted] = table.rules.try_emplace(
        {std::move(rule.primary_pattern), std::move(rule.secondary_pattern)});
    if (inserted) {
      Index(table, it);
    }
    // Runs for repeated pairs too, which is how the later value wins.
    it->second.value = std::move(rule.value);
    it->second.metadata = rule.metadata;
  }
  base::AutoLock lock(lock_);
  if (table.rules.empty()) {
    rules_.erase(type);
  } else {
    // Moving a std::map keeps its nodes, so the iterators in by_primary_host stay valid. A copy
    // would leave them pointing into the old table.
    rules_[type] = std::move(table);
  }
}

void OriginValueMap::clear() {
  base::AutoLock lock(lock_);
  rules_.clear();
}

}  // namespace content_settings
