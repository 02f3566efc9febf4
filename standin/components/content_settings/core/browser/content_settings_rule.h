// One stored rule and the iterators providers hand out. Iterators own a
// snapshot of the rules, so no lock is held while a caller walks them.
//
// Threading: plain values; an iterator is used on one sequence.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_RULE_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_RULE_H_

#include <memory>
#include <vector>

#include "base/values.h"
#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_pattern.h"

namespace content_settings {

struct Rule {
  Rule();
  Rule(ContentSettingsPattern primary_pattern,
       ContentSettingsPattern secondary_pattern,
       base::Value value,
       RuleMetaData metadata = {});
  Rule(const Rule& other);
  Rule& operator=(const Rule& other);
  Rule(Rule&&);
  Rule& operator=(Rule&&);
  ~Rule();

  ContentSettingsPattern primary_pattern;
  ContentSettingsPattern secondary_pattern;
  base::Value value;
  RuleMetaData metadata;
};

class RuleIterator {
 public:
  explicit RuleIterator(std::vector<Rule> rules);
  RuleIterator(const RuleIterator&) = delete;
  RuleIterator& operator=(const RuleIterator&) = delete;
  ~RuleIterator();

  bool HasNext() const { return next_ < rules_.size(); }
  // REQUIRES: HasNext().
  std::unique_ptr<Rule> Next();

 private:
  std::vector<Rule> rules_;
  size_t next_ = 0;
};

// Orders pattern pairs by precedence, highest first.
struct PatternPairHigherPrecedence {
  using PatternPair = std::pair<ContentSettingsPattern, ContentSettingsPattern>;
  bool operator()(const PatternPair& a, const PatternPair& b) const {
    ContentSettingsPattern::Relation r = a.first.Compare(b.first);
    if (r != ContentSettingsPattern::IDENTITY) {
      return r > 0;
    }
    return a.second.Compare(b.second) > 0;
  }
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_RULE_H_
