/*
 * Turns managed list preferences into read-only rules: each valid pattern in a list becomes a rule
 * with the setting that its table row names. The table is process-wide and is consulted at
 * registration, at construction and on each re-read, so it has to be set before the first of
 * these. A change to a subscribed preference rebuilds the whole map and tells observers that all
 * types may have changed. Lookups read only the map. ShutdownOnUIThread() must run before
 * destruction.
 */
#include "components/content_settings/core/browser/content_settings_policy_provider.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

namespace content_settings {

namespace {

// Built on the first call and never destroyed. It is empty until the setter below assigns through
// the returned reference.
std::vector<PolicyProvider::PrefsForManagedContentSettingsMapEntry>&
ManagedEntries() {
  // Only the embedder's rows: the platform's own managed lists are not stood
  // in, nothing here sets them.
  static base::NoDestructor<
      std::vector<PolicyProvider::PrefsForManagedContentSettingsMapEntry>>
      entries;
  return *entries;
}

}  // namespace

// static
const std::vector<PolicyProvider::PrefsForManagedContentSettingsMapEntry>&
PolicyProvider::GetManagedContentSettingsMapEntries() {
  return ManagedEntries();
}

// static
void PolicyProvider::SetEmbedderManagedContentSettingsMapEntries(
    std::vector<PrefsForManagedContentSettingsMapEntry> entries) {
  // Replaces the whole table. Preferences already registered or subscribed to are not revisited.
  ManagedEntries() = std::move(entries);
}

// static
void PolicyProvider::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  for (const auto& entry : GetManagedContentSettingsMapEntries()) {
    registry->RegisterListPref(entry.pref_name);
  }
}

PolicyProvider::PolicyProvider(PrefService* prefs) : prefs_(prefs) {
  CHECK(prefs_);
  registrar_.Init(prefs_);
  for (const auto& entry : GetManagedContentSettingsMapEntries()) {
    // A row whose preference was not registered is skipped here and again when the lists are read.
    if (prefs_->FindPreference(entry.pref_name)) {
      registrar_.Add(entry.pref_name,
                     base::BindRepeating(&PolicyProvider::OnPreferenceChanged,
                                         base::Unretained(this)));
    }
  }
  // No notification is needed, as no observer can have been added yet.
  ReadManagedContentSettings();
}

PolicyProvider::~PolicyProvider() {
  DCHECK(!prefs_) << "ShutdownOnUIThread() was not called";
}

void PolicyProvider::ReadManagedContentSettings() {
  rules_.clear();
  for (const auto& entry : GetManagedContentSettingsMapEntries()) {
    // Only a value set by policy counts; one from another source under the same name is ignored.
    if (!prefs_->FindPreference(entry.pref_name) ||
        !prefs_->IsManagedPreference(entry.pref_name)) {
      continue;
    }
    for (const base::Value& item : prefs_->GetList(entry.pref_name)) {
      const std::string* text = item.GetIfString();
      // An item that is not a string becomes an empty pattern, which is invalid, so both kinds of
      // bad item are logged and skipped while the rest of the list still loads.
      ContentSettingsPattern pattern =
          text ? ContentSettingsPattern::FromString(*text)
               : ContentSettingsPattern();
      if (!pattern.IsValid()) {
        LOG(WARNING) << "Invalid pattern strings: "
                     << (text ? *text : std::string("(not a string)"));
        continue;
      }
      // SetValue() overwrites, so if two rows of the same type list the same pattern, the later
      // row decides: allow followed by block gives block.
      rules_.SetValue(pattern, ContentSettingsPattern::Wildcard(),
                      entry.content_type, ContentSettingToValue(entry.setting),
                      {});
    }
  }
}

void PolicyProvider::OnPreferenceChanged() {
  if (!prefs_) {
    return;
  }
  ReadManagedContentSettings();
  // The callback does not say which preference changed and all rules were rebuilt, so DEFAULT,
  // which stands for every type, is reported.
  NotifyObservers(ContentSettingsPattern::Wildcard(),
                  ContentSettingsPattern::Wildcard(),
                  ContentSettingsType::DEFAULT);
}

std::unique_ptr<Rule> PolicyProvider::GetRule(const GURL& primary_url,
                                              const GURL& secondary_url,
                                              ContentSettingsType type,
                                              bool off_the_record) const {
  if (off_the_record) {
    return nullptr;
  }
  return rules_.GetRule(primary_url, secondary_url, type, base::Time::Now());
}

std::unique_ptr<RuleIterator> PolicyProvider::GetRuleIterator(
    ContentSettingsType type,
    bool off_the_record) const {
  // Policy applies to the regular and off-the-record profile alike.
  if (off_the_record) {
    return nullptr;
  }
  return rules_.GetRuleIterator(type);
}

bool PolicyProvider::SetWebsiteSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value&& value,
    const ContentSettingConstraints& constraints) {
  // `value` is not moved from, so the caller still has it after the refusal.
  return false;
}

void PolicyProvider::ShutdownOnUIThread() {
  // The rules are kept, so lookups still answer after shutdown; clearing prefs_ also stops
  // OnPreferenceChanged() from reading.
  RemoveAllObservers();
  registrar_.RemoveAll();
  prefs_ = nullptr;
}

}  // namespace content_settings
