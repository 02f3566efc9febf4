// The rules of a provider, per type, in precedence order (highest first).
// A lock guards the table so the map can be read from any thread while the
// UI thread writes; readers get copies.
//
// GetRule() answers as a scan in precedence order would (the first
// unexpired rule matching both URLs), but looks only at the rules whose
// primary pattern can match the primary URL's host: an index by primary
// host finds those of the host itself, of its parent domains and of no
// host (all hosts, file URLs). Cost: O(labels of the host + candidates),
// no allocation; the scan was O(rules).
//
//   map.SetValue(primary, secondary, type, base::Value(1), {});
//   std::unique_ptr<RuleIterator> it = map.GetRuleIterator(type);

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_ORIGIN_VALUE_MAP_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_ORIGIN_VALUE_MAP_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "base/time/time.h"
#include "components/content_settings/core/browser/content_settings_rule.h"

class GURL;

namespace content_settings {

class OriginValueMap {
 public:
  OriginValueMap();
  OriginValueMap(const OriginValueMap&) = delete;
  OriginValueMap& operator=(const OriginValueMap&) = delete;
  ~OriginValueMap();

  // Null when there is no rule of `type`.
  std::unique_ptr<RuleIterator> GetRuleIterator(ContentSettingsType type) const;
  // A copy of the first unexpired rule (in precedence order) matching both
  // URLs, or null. Copies nothing else: reads on the request path stay O(rules
  // scanned) without a snapshot.
  std::unique_ptr<Rule> GetRule(const GURL& primary_url,
                                const GURL& secondary_url,
                                ContentSettingsType type,
                                base::Time now) const;
  // True when the table changed.
  bool SetValue(const ContentSettingsPattern& primary,
                const ContentSettingsPattern& secondary,
                ContentSettingsType type,
                base::Value value,
                const RuleMetaData& metadata);
  bool DeleteValue(const ContentSettingsPattern& primary,
                   const ContentSettingsPattern& secondary,
                   ContentSettingsType type);
  void DeleteValues(ContentSettingsType type);
  // Replaces every rule of `type` by `rules` under one hold of the lock, so
  // no reader sees a half-filled table. A pattern pair given twice keeps the
  // later value.
  void ReplaceValues(ContentSettingsType type, std::vector<Rule> rules);
  void clear();

 private:
  struct Entry {
    base::Value value;
    RuleMetaData metadata;
  };
  using Rules = std::map<PatternPairHigherPrecedence::PatternPair,
                         Entry,
                         PatternPairHigherPrecedence>;
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const {
      return std::hash<std::string_view>()(s);
    }
  };
  // The rules of one type, and the index of their primary hosts: a
  // pattern's host (empty for all hosts and for file patterns) to its rules.
  struct TypeRules {
    Rules rules;
    std::unordered_map<std::string,
                       std::vector<Rules::const_iterator>,
                       StringHash,
                       std::equal_to<>>
        by_primary_host;
  };

  static void Index(TypeRules& table, Rules::const_iterator it);
  static void Unindex(TypeRules& table, Rules::const_iterator it);

  mutable base::Lock lock_;
  std::map<ContentSettingsType, TypeRules> rules_ GUARDED_BY(lock_);
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_ORIGIN_VALUE_MAP_H_
