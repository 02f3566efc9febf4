/*
 * Keeps one wildcard rule per setting type in an in-memory map that follows the preference store.
 * The constructor fills the map through ReadDefault() and subscribes to the preferences, so a
 * change made elsewhere re-reads one type and notifies observers. SetWebsiteSetting() writes the
 * preference first and then calls the same ReadDefault(), so the map reflects what the store holds
 * and not the value passed in. Lookups touch only the map. ShutdownOnUIThread() must run before
 * destruction.
 */
#include "components/content_settings/core/browser/content_settings_default_provider.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/content_settings/core/browser/content_settings_registry.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

namespace content_settings {
namespace {

// Shared by all providers in the process and consulted on each ReadDefault(). Changing it does not
// re-read types that are already loaded.
DefaultProvider::DictionaryDefaultPredicate g_dictionary_default = nullptr;

}  // namespace

// static
void DefaultProvider::SetDictionaryDefaultPredicate(
    DictionaryDefaultPredicate pred) {
  g_dictionary_default = pred;
}

DefaultProvider::DefaultProvider(PrefService* prefs, bool off_the_record)
    : prefs_(prefs), off_the_record_(off_the_record) {
  CHECK(prefs_);
  registrar_.Init(prefs_);
  // This walks all website settings, while RegisterProfilePrefs() registers preferences for
  // content settings only. A type without a preference is kept out of the registrar by the
  // FindPreference() test and stays at its initial default.
  for (const auto& [type, info] : *WebsiteSettingsRegistry::GetInstance()) {
    ReadDefault(type);
    if (prefs_->FindPreference(info->default_value_pref_name())) {
      registrar_.Add(info->default_value_pref_name(),
                     base::BindRepeating(
                         [](DefaultProvider* self, ContentSettingsType type) {
                           // SetWebsiteSetting() re-reads and notifies by itself after its write.
                           // Without this guard its own write would come back through here and
                           // observers would be told twice.
                           if (self->updating_prefs_) {
                             return;
                           }
                           self->ReadDefault(type);
                           self->NotifyObservers(
                               ContentSettingsPattern::Wildcard(),
                               ContentSettingsPattern::Wildcard(), type);
                         },
                         base::Unretained(this), type));
    }
  }
}

DefaultProvider::~DefaultProvider() {
  DCHECK(!prefs_) << "ShutdownOnUIThread() was not called";
}

// static
void DefaultProvider::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  for (const auto& [type, info] : *ContentSettingsRegistry::GetInstance()) {
    const WebsiteSettingsInfo* website = info->website_settings_info();
    // An initial default that is not an integer cannot be the default of an integer preference, so
    // CONTENT_SETTING_DEFAULT is registered in its place.
    std::optional<int> initial = website->initial_default_value().GetIfInt();
    registry->RegisterIntegerPref(website->default_value_pref_name(),
                                  initial.value_or(CONTENT_SETTING_DEFAULT),
                                  website->GetPrefRegistrationFlags());
  }
}

// Starts from the initial default and lets a stored value replace it. `info` and prefs_ are used
// unchecked, so callers pass registered types only, and only before shutdown.
void DefaultProvider::ReadDefault(ContentSettingsType type) {
  const WebsiteSettingsInfo* info =
      WebsiteSettingsRegistry::GetInstance()->Get(type);
  base::Value value = info->initial_default_value().Clone();
  const ContentSettingsInfo* content_info =
      ContentSettingsRegistry::GetInstance()->Get(type);
  // The registration is an integer, so a dictionary is only seen raw.
  const base::Value* raw =
      prefs_->FindPreference(info->default_value_pref_name())
          ? prefs_->GetStoredUserPrefValue(info->default_value_pref_name())
          : nullptr;
  // With no predicate, or one that refuses the type, the stored dictionary is left aside and the
  // integer branch decides.
  if (raw && raw->is_dict() && g_dictionary_default &&
      g_dictionary_default(type)) {
    value = raw->Clone();
  } else if (content_info &&
             prefs_->FindPreference(info->default_value_pref_name())) {
    ContentSetting stored = IntToContentSettingOrDefault(
        prefs_->GetInteger(info->default_value_pref_name()));
    // A stored default that is not valid for the type (an older or edited
    // file) falls back to the initial default.
    if (content_info->IsDefaultSettingValid(stored)) {
      value = ContentSettingToValue(stored);
    }
  }
  // No default is represented by no rule. Deleting also drops what an earlier read stored, so
  // GetRule() returns null for the type.
  if (value.is_none()) {
    defaults_.DeleteValue(ContentSettingsPattern::Wildcard(),
                          ContentSettingsPattern::Wildcard(), type);
  } else {
    defaults_.SetValue(ContentSettingsPattern::Wildcard(),
                       ContentSettingsPattern::Wildcard(), type,
                       std::move(value), {});
  }
}

std::unique_ptr<Rule> DefaultProvider::GetRule(const GURL& primary_url,
                                               const GURL& secondary_url,
                                               ContentSettingsType type,
                                               bool off_the_record) const {
  // This is the flag of the lookup, not the off_the_record_ the provider was built with.
  // GetRuleIterator() makes the same test, so both ways of reading agree.
  if (off_the_record) {
    return nullptr;
  }
  return defaults_.GetRule(primary_url, secondary_url, type, base::Time::Now());
}

std::unique_ptr<RuleIterator> DefaultProvider::GetRuleIterator(
    ContentSettingsType type,
    bool off_the_record) const {
  // The off-the-record profile inherits the regular defaults.
  if (off_the_record) {
    return nullptr;
  }
  return defaults_.GetRuleIterator(type);
}

bool DefaultProvider::SetWebsiteSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value&& value,
    const ContentSettingConstraints& constraints) {
  // prefs_ is null after shutdown, so late writes are refused here before anything dereferences
  // it.
  if (!prefs_ || primary_pattern != ContentSettingsPattern::Wildcard() ||
      secondary_pattern != ContentSettingsPattern::Wildcard()) {
    return false;
  }
  const WebsiteSettingsInfo* info =
      WebsiteSettingsRegistry::GetInstance()->Get(type);
  const ContentSettingsInfo* content_info =
      ContentSettingsRegistry::GetInstance()->Get(type);
  if (!info || !content_info ||
      !prefs_->FindPreference(info->default_value_pref_name())) {
    return false;
  }
  // Off the record, defaults stay the regular profile's.
  if (off_the_record_) {
    return true;
  }
  ContentSetting setting = ValueToContentSetting(value);
  // Preference observers run synchronously inside ClearPref() and SetInteger(), so the flag needs
  // to cover just these calls.
  updating_prefs_ = true;
  if (setting == CONTENT_SETTING_DEFAULT) {
    prefs_->ClearPref(info->default_value_pref_name());
  } else if (content_info->IsDefaultSettingValid(setting)) {
    prefs_->SetInteger(info->default_value_pref_name(), setting);
  }
  updating_prefs_ = false;
  // Re-reading brings back the initial default after a clear. It comes before the notification so
  // that an observer that queries at once sees the new rule.
  ReadDefault(type);
  NotifyObservers(ContentSettingsPattern::Wildcard(),
                  ContentSettingsPattern::Wildcard(), type);
  return true;
}

void DefaultProvider::ShutdownOnUIThread() {
  // Unsubscribing needs the service, so it precedes clearing prefs_. The rules stay in defaults_,
  // and lookups still answer afterwards.
  RemoveAllObservers();
  registrar_.RemoveAll();
  prefs_ = nullptr;
}

}  // namespace content_settings
