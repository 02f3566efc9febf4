// Values of content settings and the records that carry a rule out of the
// framework: a pattern pair, its value, its metadata and where it came from.
//
//   ContentSetting s = ValueToContentSetting(rule.setting_value);
//
// Threading: plain values; any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_CONTENT_SETTINGS_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_CONTENT_SETTINGS_H_

#include <map>
#include <string>
#include <vector>

#include "base/time/time.h"
#include "base/values.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/content_settings_types.h"

enum ContentSetting {
  CONTENT_SETTING_DEFAULT = 0,
  CONTENT_SETTING_ALLOW = 1,
  CONTENT_SETTING_BLOCK = 2,
  CONTENT_SETTING_ASK = 3,
  CONTENT_SETTING_SESSION_ONLY = 4,
  CONTENT_SETTING_NUM_SETTINGS = 5,
};

// CONTENT_SETTING_DEFAULT for anything but an integer in [1, 4]: a value
// from a store or a renderer is never trusted to be in range.
ContentSetting ValueToContentSetting(const base::Value& value);
// CONTENT_SETTING_DEFAULT for a number outside [1, 4].
ContentSetting IntToContentSettingOrDefault(int value);
// A value for the rule (none for CONTENT_SETTING_DEFAULT, which removes).
base::Value ContentSettingToValue(ContentSetting setting);

namespace content_settings {

// Where a rule or default came from, in the map's precedence.
enum class ProviderType {
  kPolicyProvider = 0,
  kPrefProvider = 8,
  kWebcompatExceptionsProvider = 11,
  kDefaultProvider = 14,
  kNone = 15,
};

enum class SettingSource {
  kNone,
  kPolicy,
  kUser,
  kExtension,
  kAllowList,
  kTpcdGrant,
};

SettingSource GetSettingSourceFromProviderType(ProviderType type);

enum class SessionModel {
  DURABLE = 0,
  USER_SESSION = 1,
};

// Extra facts stored with a rule. Default: no expiry, durable.
struct RuleMetaData {
  base::Time last_modified;
  // Coarse (see GetCoarseVisitedTime): set only when the writer asked for
  // the last visit to be tracked.
  base::Time last_visited;
  base::Time expiration;
  SessionModel session_model = SessionModel::DURABLE;
  // The lifetime the rule was granted with; zero for none.
  base::TimeDelta lifetime;

  bool IsExpired(base::Time now) const {
    return !expiration.is_null() && expiration <= now;
  }
  friend bool operator==(const RuleMetaData&, const RuleMetaData&) = default;
};

// What the caller of a setter asks of the new rule.
struct ContentSettingConstraints {
  ContentSettingConstraints() : ContentSettingConstraints(base::Time::Now()) {}
  explicit ContentSettingConstraints(base::Time now) : created_at(now) {}

  base::Time created_at;
  // Zero: no expiry.
  base::TimeDelta lifetime;
  SessionModel session_model = SessionModel::DURABLE;
  // The rule records when its site was last visited.
  bool track_last_visit_for_autoexpiration = false;
};

// `time` rounded down to a whole week since the epoch, so that a stored
// visit time says little about when exactly the user came.
base::Time GetCoarseVisitedTime(base::Time time);

}  // namespace content_settings

// One rule as the map reports it.
struct ContentSettingPatternSource {
  ContentSettingPatternSource();
  ContentSettingPatternSource(const ContentSettingsPattern& primary_pattern,
                              const ContentSettingsPattern& secondary_pattern,
                              base::Value setting_value,
                              content_settings::ProviderType source,
                              bool incognito,
                              content_settings::RuleMetaData metadata = {});
  ContentSettingPatternSource(const ContentSettingPatternSource& other);
  ContentSettingPatternSource& operator=(
      const ContentSettingPatternSource& other);
  ContentSettingPatternSource(ContentSettingPatternSource&&);
  ContentSettingPatternSource& operator=(ContentSettingPatternSource&&);
  ~ContentSettingPatternSource();

  ContentSetting GetContentSetting() const;

  ContentSettingsPattern primary_pattern;
  ContentSettingsPattern secondary_pattern;
  base::Value setting_value;
  content_settings::RuleMetaData metadata;
  content_settings::ProviderType source = content_settings::ProviderType::kNone;
  bool incognito = false;
};

using ContentSettingsForOneType = std::vector<ContentSettingPatternSource>;

// The rules the browser sends a renderer frame, each list in the map's
// precedence order. The embedder's lists follow the platform's.
struct RendererContentSettingRules {
  RendererContentSettingRules();
  RendererContentSettingRules(const RendererContentSettingRules&);
  RendererContentSettingRules& operator=(const RendererContentSettingRules&);
  RendererContentSettingRules(RendererContentSettingRules&&);
  RendererContentSettingRules& operator=(RendererContentSettingRules&&);
  ~RendererContentSettingRules();

  ContentSettingsForOneType mixed_content_rules;
  ContentSettingsForOneType autoplay_rules;
  ContentSettingsForOneType fingerprinting_rules;      // type 125
  ContentSettingsForOneType pelva_palisar_rules;       // type 126
  ContentSettingsForOneType cosmetic_filtering_rules;  // type 122
  // Per web-compat type (132 to 149).
  std::map<ContentSettingsType, ContentSettingsForOneType> webcompat_rules;
};

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_COMMON_CONTENT_SETTINGS_H_
