#include "components/content_settings/core/browser/content_settings_origin_value_map.h"

#include "url/gurl.h"

namespace content_settings {

OriginValueMap::OriginValueMap() = default;
OriginValueMap::~OriginValueMap() = default;

std::unique_ptr<RuleIterator> OriginValueMap::GetRuleIterator(
    ContentSettingsType type) const {
  base::AutoLock lock(lock_);
  auto it = rules_.find(type);
  if (it == rules_.end() || it->second.empty()) {
    return nullptr;
  }
  std::vector<Rule> rules;
  rules.reserve(it->second.size());
  for (const auto& [patterns, entry] : it->second) {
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
  for (const auto& [patterns, entry] : it->second) {
    if (!entry.metadata.IsExpired(now) && patterns.first.Matches(primary_url) &&
        patterns.second.Matches(secondary_url)) {
      return std::make_unique<Rule>(patterns.first, patterns.second,
                                    entry.value.Clone(), entry.metadata);
    }
  }
  return nullptr;
}

bool OriginValueMap::SetValue(const ContentSettingsPattern& primary,
                              const ContentSettingsPattern& secondary,
                              ContentSettingsType type,
                              base::Value value,
                              const RuleMetaData& metadata) {
  base::AutoLock lock(lock_);
  Entry& entry = rules_[type][{primary, secondary}];
  bool changed = entry.value != value || !(entry.metadata == metadata);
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
  bool erased = it->second.erase({primary, secondary}) > 0;
  if (it->second.empty()) {
    rules_.erase(it);
  }
  return erased;
}

void OriginValueMap::DeleteValues(ContentSettingsType type) {
  base::AutoLock lock(lock_);
  rules_.erase(type);
}

void OriginValueMap::ReplaceValues(ContentSettingsType type,
                                   std::vector<Rule> rules) {
  Rules table;
  for (Rule& rule : rules) {
    Entry& entry = table[{std::move(rule.primary_pattern),
                          std::move(rule.secondary_pattern)}];
    entry.value = std::move(rule.value);
    entry.metadata = rule.metadata;
  }
  base::AutoLock lock(lock_);
  if (table.empty()) {
    rules_.erase(type);
  } else {
    rules_[type] = std::move(table);
  }
}

void OriginValueMap::clear() {
  base::AutoLock lock(lock_);
  rules_.clear();
}

}  // namespace content_settings
