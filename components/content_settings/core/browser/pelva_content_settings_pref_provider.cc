/*
 * Routes reads and writes of content settings: `cookies` is served from maps kept in memory and
 * written through SetCookieSetting(), while the other types go to the platform's storage, with
 * writes passing the checks in StoreWebsiteSetting(). Construction fixes the order: stored rules
 * are migrated first, the cookie maps are built from the result, and only then does the provider
 * observe its own changes. The guard against a default rule for PELVA_PALISAR is set up during the
 * migration and later works through preference notifications and posted tasks.
 * ShutdownOnUIThread() ends the observing before the platform's own shutdown.
 */
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/website_settings_registry.h"
#include "components/content_settings/core/common/pelva_content_settings_types.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

namespace content_settings {
namespace {

constexpr char kExceptionsPrefPrefix[] = "profile.content_settings.exceptions.";

// Two wildcards match every site, which makes the pair a type's default rule; a single wildcard
// does not.
bool IsWildcardPair(const ContentSettingsPattern& primary,
                    const ContentSettingsPattern& secondary) {
  return primary == ContentSettingsPattern::Wildcard() &&
         secondary == ContentSettingsPattern::Wildcard();
}

}  // namespace

std::string GetPalisarSettingPrefPath(std::string_view name) {
  return std::string(kExceptionsPrefPrefix).append(name);
}

PelvaPrefProvider::PelvaPrefProvider(PrefService* prefs,
                                     bool off_the_record,
                                     bool store_last_modified,
                                     bool restore_session)
    : PrefProvider(prefs, off_the_record, store_last_modified, restore_session),
      store_last_modified_(store_last_modified) {
  // Must come before the migration, since SetUpWildcardGuard() adds its own observer to this
  // registrar.
  pref_change_registrar_.Init(prefs);
  // The registrar goes before the provider does, so no weak pointer.
  pref_change_registrar_.Add(
      kGoogleLoginControlType,
      base::BindRepeating(&PelvaPrefProvider::OnGoogleLoginDefaultChanged,
                          base::Unretained(this)));
  if (!off_the_record) {
    MigratePalisarSettings();
    MigrateBalancedFingerprintingRules();
  }
  // Runs after the migration so that the first cookie maps hold converted rules, and before
  // `initialized_` is set so that this first build announces nothing.
  RebuildBothKinds(ContentSettingsType::PELVA_COOKIES);
  initialized_ = true;
  AddObserver(this);
}

PelvaPrefProvider::~PelvaPrefProvider() {
  // A removal posted by the guard may still be queued; from here on it finds a null provider and
  // does nothing.
  weak_factory_.InvalidateWeakPtrs();
}

// static
void PelvaPrefProvider::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  PrefProvider::RegisterProfilePrefs(registry);
  // The default 1 sends a profile without a stored version through all the conversions.
  registry->RegisterIntegerPref(kPalisarSettingsVersion, 1);
  registry->RegisterDictionaryPref(kPalisarMigratePluginsExceptions);
  // No longer a type of the platform, so nobody else registers it.
  if (!registry->GetDefaultValue(kPluginsExceptions)) {
    registry->RegisterDictionaryPref(kPluginsExceptions);
  }
  registry->RegisterBooleanPref(kPalisarFingerprintingSettingsMigration,
                                false);
  // MigratePalisarSettings() reads this through GetDict(), which needs a registered preference.
  registry->RegisterDictionaryPref(kPalisarOldCookiesExceptions);
}

std::vector<Rule> PelvaPrefProvider::GetStoredRules(ContentSettingsType type,
                                                    bool off_the_record) const {
  std::vector<Rule> rules;
  // The qualified call bypasses the override below. The rules are moved into a vector and the
  // iterator is gone on return, so callers can write to the same type while they walk the result.
  std::unique_ptr<RuleIterator> it =
      PrefProvider::GetRuleIterator(type, off_the_record);
  while (it && it->HasNext()) {
    rules.push_back(std::move(*it->Next()));
  }
  return rules;
}

std::unique_ptr<RuleIterator> PelvaPrefProvider::GetRuleIterator(
    ContentSettingsType type,
    bool off_the_record) const {
  if (type == ContentSettingsType::COOKIES) {
    // at() creates no entry, so the map for this kind must exist before the first read; the
    // constructor's rebuild comes before any caller can ask.
    return cookie_value_maps_.at(off_the_record).GetRuleIterator(type);
  }
  return PrefProvider::GetRuleIterator(type, off_the_record);
}

std::unique_ptr<Rule> PelvaPrefProvider::GetRule(const GURL& primary_url,
                                                 const GURL& secondary_url,
                                                 ContentSettingsType type,
                                                 bool off_the_record) const {
  // Has to make the same choice as GetRuleIterator(), or a lookup and a listing of `cookies` would
  // disagree.
  if (type == ContentSettingsType::COOKIES) {
    return cookie_value_maps_.at(off_the_record)
        .GetRule(primary_url, secondary_url, type, base::Time::Now());
  }
  return PrefProvider::GetRule(primary_url, secondary_url, type,
                               off_the_record);
}

bool PelvaPrefProvider::SetWebsiteSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value&& value,
    const ContentSettingConstraints& constraints) {
  if (type == ContentSettingsType::COOKIES) {
    return SetCookieSetting(primary_pattern, secondary_pattern,
                            std::move(value), constraints);
  }
  return StoreWebsiteSetting(primary_pattern, secondary_pattern, type,
                             std::move(value), constraints);
}

bool PelvaPrefProvider::StoreWebsiteSetting(
    const ContentSettingsPattern& primary_pattern,
    const ContentSettingsPattern& secondary_pattern,
    ContentSettingsType type,
    base::Value&& value,
    const ContentSettingConstraints& constraints) {
  // The platform's SetWebsiteSetting() leaves a pair of two wildcards to the default provider. The
  // rule is therefore written directly with WriteRule(), and its metadata has to be filled in
  // here.
  if (IsPalisarContentSettingsType(type) &&
      IsWildcardPair(primary_pattern, secondary_pattern)) {
    // 128's default stays with the default provider.
    if (type == ContentSettingsType::PELVA_COOKIES) {
      return false;
    }
    // The callers give no lifetime to a default; one given is ignored.
    const base::Time now = base::Time::Now();
    RuleMetaData metadata;
    if (store_last_modified_) {
      metadata.last_modified = now;
    }
    if (constraints.track_last_visit_for_autoexpiration) {
      metadata.last_visited = GetCoarseVisitedTime(now);
    }
    metadata.session_model = constraints.session_model;
    return WriteRule(primary_pattern, secondary_pattern, type,
                     std::move(value), metadata);
  }
  // An empty value counts as CONTENT_SETTING_DEFAULT and passes, so old rules under the marker can
  // still be removed: (A, balanced) with CONTENT_SETTING_ASK is refused, with base::Value() it
  // goes on to the platform.
  if (type == ContentSettingsType::PELVA_FINGERPRINTING_V2 &&
      ValueToContentSetting(value) != CONTENT_SETTING_DEFAULT &&
      secondary_pattern == ContentSettingsPattern::FromString(kBalancedMarker)) {
    return false;
  }
  return PrefProvider::SetWebsiteSetting(primary_pattern, secondary_pattern,
                                         type, std::move(value), constraints);
}

void PelvaPrefProvider::ShutdownOnUIThread() {
  RemoveObserver(this);
  pref_change_registrar_.RemoveAll();
  PrefProvider::ShutdownOnUIThread();
}

void PelvaPrefProvider::SetUpWildcardGuard() {
  const WebsiteSettingsInfo* info = WebsiteSettingsRegistry::GetInstance()->Get(
      ContentSettingsType::PELVA_PALISAR);
  if (!info) {
    return;
  }
  // A registrar takes one observer per preference path, so a path already observed must not be
  // added again.
  if (!pref_change_registrar_.IsObserved(info->pref_name())) {
    pref_change_registrar_.Add(
        info->pref_name(),
        base::BindRepeating(&PelvaPrefProvider::OnPalisarPrefChanged,
                            base::Unretained(this)));
  }
  // The observer reports only later changes; a default rule that is already stored has to be
  // removed here.
  StoreWebsiteSetting(ContentSettingsPattern::Wildcard(),
                      ContentSettingsPattern::Wildcard(),
                      ContentSettingsType::PELVA_PALISAR, base::Value(),
                      ContentSettingConstraints());
}

void PelvaPrefProvider::OnPalisarPrefChanged() {
  // Not from inside the preference's notification: the write that caused
  // it may still be under way.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&PelvaPrefProvider::RemoveWildcardRule,
                                weak_factory_.GetWeakPtr(),
                                ContentSettingsType::PELVA_PALISAR));
}

// static
void PelvaPrefProvider::RemoveWildcardRule(
    base::WeakPtr<PelvaPrefProvider> provider,
    ContentSettingsType type) {
  // The weak pointer is an ordinary bound argument of a static function, so the task runs even
  // when the provider is gone, and this check has to stop it.
  if (!provider) {
    return;
  }
  provider->SetWebsiteSetting(ContentSettingsPattern::Wildcard(),
                              ContentSettingsPattern::Wildcard(), type,
                              base::Value(), ContentSettingConstraints());
}

}  // namespace content_settings
