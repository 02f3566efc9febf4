/*
 * Converts content settings between their enum form and the base::Value form that rules carry, and
 * gives rules their value semantics. Reading is forgiving: whatever is not an integer in the
 * accepted range becomes CONTENT_SETTING_DEFAULT, and writing turns that default into an empty
 * value, so the two directions agree. ContentSettingPatternSource holds such a value and decodes
 * it only when asked. The helpers keep no state.
 */
#include "components/content_settings/core/common/content_settings.h"

ContentSetting ValueToContentSetting(const base::Value& value) {
  std::optional<int> i = value.GetIfInt();
  if (!i || *i < CONTENT_SETTING_ALLOW || *i > CONTENT_SETTING_SESSION_ONLY) {
    return CONTENT_SETTING_DEFAULT;
  }
  return static_cast<ContentSetting>(*i);
}

ContentSetting IntToContentSettingOrDefault(int value) {
  return ValueToContentSetting(base::Value(value));
}

base::Value ContentSettingToValue(ContentSetting setting) {
  // An empty value stands for "no setting"; ValueToContentSetting() finds no integer in it and
  // returns CONTENT_SETTING_DEFAULT again.
  if (setting <= CONTENT_SETTING_DEFAULT ||
      setting >= CONTENT_SETTING_NUM_SETTINGS) {
    return base::Value();
  }
  return base::Value(static_cast<int>(setting));
}

namespace content_settings {

// Rounds down to a whole number of weeks since the Windows epoch, so day 10 becomes day 7. A null
// time is zero and stays null.
base::Time GetCoarseVisitedTime(base::Time time) {
  constexpr int64_t kWeek = base::Days(7).InMicroseconds();
  int64_t us = time.ToDeltaSinceWindowsEpoch().InMicroseconds();
  // The second remainder keeps the offset non-negative for times before the epoch: day -1 gives
  // -1, then 6, and lands on day -7. A plain remainder would round it up to day 0.
  us -= ((us % kWeek) + kWeek) % kWeek;
  return base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(us));
}

// Defaults count as the user's own, like preferences. Without a default label, compilers can warn
// about an unhandled enumerator.
SettingSource GetSettingSourceFromProviderType(ProviderType type) {
  switch (type) {
    case ProviderType::kPolicyProvider:
      return SettingSource::kPolicy;
    case ProviderType::kPrefProvider:
    case ProviderType::kDefaultProvider:
      return SettingSource::kUser;
    case ProviderType::kWebcompatExceptionsProvider:
      return SettingSource::kAllowList;
    case ProviderType::kNone:
      return SettingSource::kNone;
  }
  return SettingSource::kNone;
}

}  // namespace content_settings

ContentSettingPatternSource::ContentSettingPatternSource() = default;
ContentSettingPatternSource::ContentSettingPatternSource(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    base::Value setting_value,
    content_settings::ProviderType source,
    bool incognito,
    content_settings::RuleMetaData metadata)
    : primary_pattern(primary_pattern),
      secondary_pattern(secondary_pattern),
      setting_value(std::move(setting_value)),
      metadata(metadata),
      source(source),
      incognito(incognito) {}
// Written out because base::Value cannot be copied implicitly; a new member must be added here and
// in the copy assignment.
ContentSettingPatternSource::ContentSettingPatternSource(
    const ContentSettingPatternSource& other)
    : primary_pattern(other.primary_pattern),
      secondary_pattern(other.secondary_pattern),
      setting_value(other.setting_value.Clone()),
      metadata(other.metadata),
      source(other.source),
      incognito(other.incognito) {}
ContentSettingPatternSource& ContentSettingPatternSource::operator=(
    const ContentSettingPatternSource& other) {
  if (this != &other) {
    primary_pattern = other.primary_pattern;
    secondary_pattern = other.secondary_pattern;
    setting_value = other.setting_value.Clone();
    metadata = other.metadata;
    source = other.source;
    incognito = other.incognito;
  }
  return *this;
}
ContentSettingPatternSource::ContentSettingPatternSource(
    ContentSettingPatternSource&&) = default;
ContentSettingPatternSource& ContentSettingPatternSource::operator=(
    ContentSettingPatternSource&&) = default;
ContentSettingPatternSource::~ContentSettingPatternSource() = default;

ContentSetting ContentSettingPatternSource::GetContentSetting() const {
  return ValueToContentSetting(setting_value);
}

RendererContentSettingRules::RendererContentSettingRules() = default;
// Defaulting works only while each member is itself copyable.
RendererContentSettingRules::RendererContentSettingRules(
    const RendererContentSettingRules&) = default;
RendererContentSettingRules& RendererContentSettingRules::operator=(
    const RendererContentSettingRules&) = default;
RendererContentSettingRules::RendererContentSettingRules(
    RendererContentSettingRules&&) = default;
RendererContentSettingRules& RendererContentSettingRules::operator=(
    RendererContentSettingRules&&) = default;
RendererContentSettingRules::~RendererContentSettingRules() = default;
