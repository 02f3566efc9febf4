/*
 * Loads each type's stored exceptions into an in-memory rule map and answers lookups from it,
 * writing changes through to the preferences. The constructor reads every type that has a
 * preference and then watches it; an outside change re-reads that type and notifies observers with
 * a wildcard pair. Public writes pass through SetWebsiteSetting() and MetadataFor() to
 * WriteRule(), which updates the map first and the preference second, with updating_prefs_ set so
 * the provider ignores its own change. Off the record, writes go to a separate map and leave the
 * preferences alone. ShutdownOnUIThread() has to run before destruction.
 */
#include "components/content_settings/core/browser/content_settings_pref_provider.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/strings/string_number_conversions.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"

namespace content_settings {
namespace {

constexpr char kSettingKey[] = "setting";
constexpr char kLastModifiedKey[] = "last_modified";
constexpr char kExpirationKey[] = "expiration";
constexpr char kSessionModelKey[] = "model";
constexpr char kLastVisitedKey[] = "last_visited";
constexpr char kLifetimeKey[] = "lifetime";

// Kept as text because base::Value has no 64-bit integer; one second after the epoch is "1000000".
std::string TimeToText(base::Time time) {
  return base::NumberToString(time.ToDeltaSinceWindowsEpoch().InMicroseconds());
}

// Missing or malformed text gives the null time, which WriteRule() treats as a field that is not
// set.
base::Time TextToTime(const std::string* text) {
  int64_t us = 0;
  if (!text || !base::StringToInt64(*text, &us)) {
    return base::Time();
  }
  return base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(us));
}

std::string PatternPairKey(const ContentSettingsPattern& primary,
                           const ContentSettingsPattern& secondary) {
  return primary.ToString() + "," + secondary.ToString();
}

// A pattern never contains a comma, so the first one splits the key.
bool ParsePatternPairKey(std::string_view key,
                         ContentSettingsPattern* primary,
                         ContentSettingsPattern* secondary) {
  size_t comma = key.find(',');
  if (comma == std::string_view::npos) {
    *primary = ContentSettingsPattern::FromString(key);
    *secondary = ContentSettingsPattern::Wildcard();
  } else {
    *primary = ContentSettingsPattern::FromString(key.substr(0, comma));
    *secondary = ContentSettingsPattern::FromString(key.substr(comma + 1));
  }
  return primary->IsValid() && secondary->IsValid();
}

}  // namespace

PrefProvider::PrefProvider(PrefService* prefs,
                           bool off_the_record,
                           bool store_last_modified,
                           bool restore_session)
    : prefs_(prefs),
      off_the_record_(off_the_record),
      store_last_modified_(store_last_modified) {
  CHECK(prefs_);
  registrar_.Init(prefs_);
  for (const auto& [type, info] : *WebsiteSettingsRegistry::GetInstance()) {
    // A type without a registered preference gets neither rules nor a watcher; WriteRule() refuses
    // it by the same test.
    if (!prefs_->FindPreference(info->pref_name())) {
      continue;
    }
    ReadStoredRules(type);
    // Unretained holds because registrar_ is a member and ShutdownOnUIThread() empties it, so no
    // callback outlives the provider.
    registrar_.Add(info->pref_name(),
                   base::BindRepeating(&PrefProvider::OnPrefChanged,
                                       base::Unretained(this), type));
  }
}

PrefProvider::~PrefProvider() {
  DCHECK(!prefs_) << "ShutdownOnUIThread() was not called";
}

// static
void PrefProvider::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  for (const auto& [type, info] : *WebsiteSettingsRegistry::GetInstance()) {
    registry->RegisterDictionaryPref(info->pref_name(),
                                     info->GetPrefRegistrationFlags());
  }
}

// Rebuilds one type from its dictionary; both the old rules and the old key texts go first, so
// entries deleted from the preference do not linger.
void PrefProvider::ReadStoredRules(ContentSettingsType type) {
  const WebsiteSettingsInfo* info =
      WebsiteSettingsRegistry::GetInstance()->Get(type);
  stored_rules_.DeleteValues(type);
  std::erase_if(noncanonical_keys_,
                [type](const auto& entry) { return entry.first.first == type; });
  const base::Value::Dict& dict = prefs_->GetDict(info->pref_name());
  for (const auto [key, entry] : dict) {
    ContentSettingsPattern primary, secondary;
    const base::Value::Dict* fields = entry.GetIfDict();
    if (!fields || !ParsePatternPairKey(key, &primary, &secondary)) {
      continue;
    }
    if (std::string canonical = PatternPairKey(primary, secondary);
        canonical != key) {
      noncanonical_keys_[{type, std::move(canonical)}] = key;
    }
    const base::Value* setting = fields->Find(kSettingKey);
    // The key was recorded above even so, which lets a later rule for this pair replace the empty
    // entry.
    if (!setting || setting->is_none()) {
      continue;
    }
    RuleMetaData metadata;
    metadata.last_modified = TextToTime(fields->FindString(kLastModifiedKey));
    metadata.expiration = TextToTime(fields->FindString(kExpirationKey));
    metadata.last_visited = TextToTime(fields->FindString(kLastVisitedKey));
    int64_t lifetime_us = 0;
    if (const std::string* text = fields->FindString(kLifetimeKey);
        text && base::StringToInt64(*text, &lifetime_us) && lifetime_us > 0) {
      metadata.lifetime = base::Microseconds(lifetime_us);
    }
    // A missing model reads as 0 and so as durable, matching WriteRule(), which omits the field
    // for durable rules.
    metadata.session_model = fields->FindInt(kSessionModelKey).value_or(0) == 1
                                 ? SessionModel::USER_SESSION
                                 : SessionModel::DURABLE;
    stored_rules_.SetValue(primary, secondary, type, setting->Clone(),
                           metadata);
  }
}

void PrefProvider::OnPrefChanged(ContentSettingsType type) {
  if (updating_prefs_) {
    return;
  }
  ReadStoredRules(type);
  // The callback names only the type, so the wildcard pair stands for a change to any of its
  // rules.
  NotifyObservers(ContentSettingsPattern::Wildcard(),
                  ContentSettingsPattern::Wildcard(), type);
}

std::unique_ptr<Rule> PrefProvider::GetRule(const GURL& primary_url,
                                            const GURL& secondary_url,
                                            ContentSettingsType type,
                                            bool off_the_record) const {
  // A regular provider holds no off-the-record rules, and null keeps its stored ones out of such a
  // lookup.
  if (off_the_record && !off_the_record_) {
    return nullptr;
  }
  const OriginValueMap& rules =
      off_the_record ? off_the_record_rules_ : stored_rules_;
  return rules.GetRule(primary_url, secondary_url, type, base::Time::Now());
}

std::unique_ptr<RuleIterator> PrefProvider::GetRuleIterator(
    ContentSettingsType type,
    bool off_the_record) const {
  if (off_the_record) {
    return off_the_record_ ? off_the_record_rules_.GetRuleIterator(type)
                           : nullptr;
  }
  return stored_rules_.GetRuleIterator(type);
}

bool PrefProvider::SetWebsiteSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value&& value,
    const ContentSettingConstraints& constraints) {
  if (!primary_pattern.IsValid() || !secondary_pattern.IsValid()) {
    return false;
  }
  // Defaults belong to the default provider.
  if (primary_pattern == ContentSettingsPattern::Wildcard() &&
      secondary_pattern == ContentSettingsPattern::Wildcard()) {
    return false;
  }
  return WriteRule(primary_pattern, secondary_pattern, type, std::move(value),
                   MetadataFor(constraints));
}

RuleMetaData PrefProvider::MetadataFor(
    const ContentSettingConstraints& constraints) const {
  RuleMetaData metadata;
  metadata.last_modified =
      store_last_modified_ ? constraints.created_at : base::Time();
  if (constraints.track_last_visit_for_autoexpiration) {
    metadata.last_visited = GetCoarseVisitedTime(constraints.created_at);
  }
  if (!constraints.lifetime.is_zero()) {
    // With created_at at noon on the 1st and a lifetime of one day, the rule expires at noon on
    // the 2nd.
    metadata.expiration = constraints.created_at + constraints.lifetime;
    metadata.lifetime = constraints.lifetime;
  }
  metadata.session_model = constraints.session_model;
  return metadata;
}

bool PrefProvider::WriteRule(const ContentSettingsPattern& primary_pattern,
                             const ContentSettingsPattern& secondary_pattern,
                             ContentSettingsType type,
                             base::Value value,
                             const RuleMetaData& metadata) {
  // prefs_ is null after ShutdownOnUIThread(), so late writes are refused.
  if (!prefs_ || !primary_pattern.IsValid() || !secondary_pattern.IsValid()) {
    return false;
  }
  const WebsiteSettingsInfo* info =
      WebsiteSettingsRegistry::GetInstance()->Get(type);
  if (!info || !prefs_->FindPreference(info->pref_name())) {
    return false;
  }

  // Nothing reaches the preferences from here. The result is true even when nothing changed, since
  // false would mean that the write was not taken.
  if (off_the_record_) {
    bool changed =
        value.is_none()
            ? off_the_record_rules_.DeleteValue(primary_pattern,
                                                secondary_pattern, type)
            : off_the_record_rules_.SetValue(primary_pattern, secondary_pattern,
                                             type, std::move(value), metadata);
    if (changed) {
      NotifyObservers(primary_pattern, secondary_pattern, type);
    }
    return true;
  }

  bool changed;
  if (value.is_none()) {
    changed =
        stored_rules_.DeleteValue(primary_pattern, secondary_pattern, type);
  } else {
    // Cloned because the value itself is moved into the preference entry below.
    changed = stored_rules_.SetValue(primary_pattern, secondary_pattern, type,
                                     value.Clone(), metadata);
  }
  if (changed) {
    // The flag has to cover the whole inner scope: ScopedDictPrefUpdate reports the change when it
    // is destroyed, at the closing brace, and OnPrefChanged() must still see the flag then.
    updating_prefs_ = true;
    {
      ScopedDictPrefUpdate update(prefs_, info->pref_name());
      std::string key = PatternPairKey(primary_pattern, secondary_pattern);
      if (auto it = noncanonical_keys_.find({type, key});
          it != noncanonical_keys_.end()) {
        // Without this the old entry would stay beside the new one, or survive a removal, and
        // return at the next read.
        update->Remove(it->second);
        noncanonical_keys_.erase(it);
      }
      if (value.is_none()) {
        update->Remove(key);
      } else {
        // The entry is built anew and replaces the old one whole, so metadata from an earlier
        // write does not carry over.
        base::Value::Dict fields;
        fields.Set(kSettingKey, std::move(value));
        if (!metadata.last_modified.is_null()) {
          fields.Set(kLastModifiedKey, TimeToText(metadata.last_modified));
        }
        if (!metadata.last_visited.is_null()) {
          fields.Set(kLastVisitedKey, TimeToText(metadata.last_visited));
        }
        if (!metadata.expiration.is_null()) {
          fields.Set(kExpirationKey, TimeToText(metadata.expiration));
        }
        if (!metadata.lifetime.is_zero()) {
          fields.Set(kLifetimeKey,
                     base::NumberToString(metadata.lifetime.InMicroseconds()));
        }
        if (metadata.session_model != SessionModel::DURABLE) {
          fields.Set(kSessionModelKey,
                     static_cast<int>(metadata.session_model));
        }
        update->Set(key, std::move(fields));
      }
    }
    updating_prefs_ = false;
    // Sent once the map and the preference agree and the flag is down, so an observer that reads
    // or writes meets a finished state.
    NotifyObservers(primary_pattern, secondary_pattern, type);
  }
  return true;
}

void PrefProvider::ClearAllContentSettingsRules(ContentSettingsType type) {
  if (!prefs_) {
    return;
  }
  if (off_the_record_) {
    // Inherited rules belong to the regular profile and stay.
    off_the_record_rules_.DeleteValues(type);
  } else {
    const WebsiteSettingsInfo* info =
        WebsiteSettingsRegistry::GetInstance()->Get(type);
    stored_rules_.DeleteValues(type);
    if (info && prefs_->FindPreference(info->pref_name())) {
      updating_prefs_ = true;
      prefs_->ClearPref(info->pref_name());
      updating_prefs_ = false;
    }
  }
  NotifyObservers(ContentSettingsPattern::Wildcard(),
                  ContentSettingsPattern::Wildcard(), type);
}

// After this the maps still answer lookups, but writes are refused and clears do nothing.
void PrefProvider::ShutdownOnUIThread() {
  RemoveAllObservers();
  registrar_.RemoveAll();
  prefs_ = nullptr;
}

}  // namespace content_settings
