/*
 * Holds the behaviour that rule providers share: copying rules, handing them out one at a time, a
 * default URL lookup and observer bookkeeping. The default GetRule() walks the provider's own
 * GetRuleIterator() and returns the first live match, so its result depends on the iterator giving
 * rules in precedence order. ObservableProvider keeps plain pointers it does not own and calls
 * them in the order they were added.
 */
#include "components/content_settings/core/browser/content_settings_provider.h"

#include <algorithm>

#include "base/check.h"
#include "base/time/time.h"
#include "url/gurl.h"

namespace content_settings {

Rule::Rule() = default;
Rule::Rule(ContentSettingsPattern primary_pattern,
           ContentSettingsPattern secondary_pattern,
           base::Value value,
           RuleMetaData metadata)
    : primary_pattern(std::move(primary_pattern)),
      secondary_pattern(std::move(secondary_pattern)),
      value(std::move(value)),
      metadata(metadata) {}
// Written out because base::Value is move-only and has to be cloned.
Rule::Rule(const Rule& other)
    : primary_pattern(other.primary_pattern),
      secondary_pattern(other.secondary_pattern),
      value(other.value.Clone()),
      metadata(other.metadata) {}
Rule& Rule::operator=(const Rule& other) {
  if (this != &other) {
    primary_pattern = other.primary_pattern;
    secondary_pattern = other.secondary_pattern;
    value = other.value.Clone();
    metadata = other.metadata;
  }
  return *this;
}
Rule::Rule(Rule&&) = default;
Rule& Rule::operator=(Rule&&) = default;
Rule::~Rule() = default;

RuleIterator::RuleIterator(std::vector<Rule> rules)
    : rules_(std::move(rules)) {}
RuleIterator::~RuleIterator() = default;

std::unique_ptr<Rule> RuleIterator::Next() {
  CHECK(HasNext());
  // The rule is moved out, so an iterator can be walked once; next_ advances past it.
  return std::make_unique<Rule>(std::move(rules_[next_++]));
}

std::unique_ptr<Rule> ProviderInterface::GetRule(const GURL& primary_url,
                                                 const GURL& secondary_url,
                                                 ContentSettingsType type,
                                                 bool off_the_record) const {
  std::unique_ptr<RuleIterator> it = GetRuleIterator(type, off_the_record);
  if (!it) {
    return nullptr;
  }
  const base::Time now = base::Time::Now();
  while (it->HasNext()) {
    std::unique_ptr<Rule> rule = it->Next();
    // An expired rule does not end the search: a live, less specific rule further on may still
    // match.
    if (rule->metadata.IsExpired(now)) {
      continue;
    }
    if (rule->primary_pattern.Matches(primary_url) &&
        rule->secondary_pattern.Matches(secondary_url)) {
      return rule;
    }
  }
  return nullptr;
}

ObservableProvider::ObservableProvider() = default;
ObservableProvider::~ObservableProvider() = default;

void ObservableProvider::AddObserver(Observer* observer) {
  // A duplicate would be told of each change twice, so adding one is fatal.
  CHECK(std::find(observers_.begin(), observers_.end(), observer) ==
        observers_.end());
  observers_.push_back(observer);
}

void ObservableProvider::RemoveObserver(Observer* observer) {
  // Removing an observer that is not listed does nothing.
  std::erase(observers_, observer);
}

void ObservableProvider::NotifyObservers(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type) {
  // Copy: an observer may remove itself.
  std::vector<Observer*> observers = observers_;
  for (Observer* observer : observers) {
    observer->OnContentSettingChanged(primary_pattern, secondary_pattern,
                                      ContentSettingsTypeSet(type));
  }
}

}  // namespace content_settings
