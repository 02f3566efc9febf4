// The rules of a provider, per type, in precedence order (highest first).
// A lock guards the table so the map can be read from any thread while the
// UI thread writes; readers get copies.
//
//   map.SetValue(primary, secondary, type, base::Value(1), {});
//   std::unique_ptr<RuleIterator> it = map.GetRuleIterator(type);

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_ORIGIN_VALUE_MAP_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_ORIGIN_VALUE_MAP_H_

#include <map>
#include <memory>
#include <utility>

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

  mutable base::Lock lock_;
  std::map<ContentSettingsType, Rules> rules_ GUARDED_BY(lock_);
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_ORIGIN_VALUE_MAP_H_
