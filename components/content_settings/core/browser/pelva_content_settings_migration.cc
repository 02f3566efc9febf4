// The migration of PelvaPrefProvider: stored Palisar settings of older
// formats brought up to the current version, step by step, while a regular
// profile's provider is built. Malformed stored records are skipped; no
// step reports an error.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/strings/string_number_conversions.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/content_settings/core/common/pelva_content_settings_types.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "url/gurl.h"

namespace content_settings {
namespace {

constexpr char kPerResourceKey[] = "per_resource";
constexpr char kExpirationKey[] = "expiration";
constexpr char kLastModifiedKey[] = "last_modified";
constexpr char kSessionModelKey[] = "model";
constexpr char kSettingKey[] = "setting";
constexpr int kMaxSessionModel = 3;

// A decimal signed 64-bit integer held as text, else 0.
int64_t ReadTimeText(const base::Value::Dict& record, std::string_view key) {
  int64_t value = 0;
  const std::string* text = record.FindString(key);
  // StringToInt64() may leave a partial number in `value` when it fails: "12x" returns false with
  // 12 stored. Returning 0 outright keeps that remnant from passing as a time.
  if (!text || !base::StringToInt64(*text, &value)) {
    return 0;
  }
  return value;
}

bool IsValidSetting(const base::Value& value) {
  return ValueToContentSetting(value) != CONTENT_SETTING_DEFAULT;
}

ContentSettingConstraints ConstraintsWithModel(SessionModel model) {
  ContentSettingConstraints constraints;
  constraints.session_model = model;
  return constraints;
}

}  // namespace

// static
void PelvaPrefProvider::MigratePluginsExceptionsPref(PrefService* prefs) {
  const PrefService::Preference* pref =
      prefs->FindPreference(kPluginsExceptions);
  // Matters for a second call: the first one leaves the source at its default, whose empty
  // dictionary would otherwise replace the copy already waiting in the holding place.
  if (!pref || pref->IsDefaultValue()) {
    return;
  }
  prefs->SetDict(kPalisarMigratePluginsExceptions,
                 prefs->GetDict(kPluginsExceptions).Clone());
  prefs->ClearPref(kPluginsExceptions);
}

void PelvaPrefProvider::MigratePalisarSettings() {
  PrefService* prefs = this->prefs();
  // Kept for the whole run, because the steps below raise the stored version. A profile without a
  // stored version reads the registered default 1 and passes through the conversions to 2, 3 and
  // 4; one at 4 or above gets only the guard and the plugin steps.
  const int initial_version = prefs->GetInteger(kPalisarSettingsVersion);
  // Replaces whatever the version 3 preference held. This has to come before the cookie steps, so
  // that they start from rules whose patterns are still in the old order.
  if (initial_version <= 3) {
    prefs->SetDict(GetPalisarSettingPrefPath("palisarCookiesV3"),
                   prefs->GetDict(kPalisarOldCookiesExceptions).Clone());
  }
  SetUpWildcardGuard();
  MigratePluginsExceptionsPref(prefs);
  MigrateResourceIdentifierSettings();
  // The plugin steps run at any version, so the holding place must be emptied once read; otherwise
  // the next construction would write the old settings over newer ones.
  prefs->ClearPref(kPalisarMigratePluginsExceptions);

  if (prefs->GetInteger(kPalisarSettingsVersion) == 1) {
    for (ContentSettingsType type : GetPalisarContentSettingsTypes()) {
      MigrateTypeToVersion2(type);
    }
    MigrateTypeToVersion2(ContentSettingsType::JAVASCRIPT);
    prefs->SetInteger(kPalisarSettingsVersion, 2);
  }
  MigrateCookieRulesToVersion3();
  if (prefs->GetInteger(kPalisarSettingsVersion) == 3) {
    // A profile that was already at 3 gets its cookie rules converted again
    // from the older copy: its own conversion is not trusted.
    if (initial_version == 3) {
      // Back to 2 only to pass the version check in MigrateCookieRulesToVersion3(), which leaves 3
      // behind again.
      prefs->SetInteger(kPalisarSettingsVersion, 2);
      MigrateCookieRulesToVersion3();
    }
    prefs->SetInteger(kPalisarSettingsVersion, kPalisarSettingsCurrentVersion);
  }
}

void PelvaPrefProvider::MigrateResourceIdentifierSettings() {
  PrefService* prefs = this->prefs();
  // A copy: the writes below go to other preferences, but may notify.
  const base::Value::Dict plugins =
      prefs->GetDict(kPalisarMigratePluginsExceptions).Clone();
  for (const auto [key, entry] : plugins) {
    const base::Value::Dict* record = entry.GetIfDict();
    if (!record) {
      continue;
    }
    const int64_t expiration = ReadTimeText(*record, kExpirationKey);
    const int64_t last_modified = ReadTimeText(*record, kLastModifiedKey);
    std::optional<int> model = record->FindInt(kSessionModelKey);
    // A missing or out-of-range model does not cost the record its settings: 3 is kept, while 4
    // and -1 become 0.
    if (!model || *model < 0 || *model > kMaxSessionModel) {
      model = 0;
    }
    const base::Value::Dict* per_resource = record->FindDict(kPerResourceKey);
    if (!per_resource) {
      continue;
    }
    for (const auto [identifier, setting] : *per_resource) {
      const std::string name = identifier == "ads" ? "palisarAds" : identifier;
      if (!IsPalisarContentSettingsTypeName(name)) {
        continue;
      }
      // No global Palisar on/off setting is carried over.
      if (name == "pelvaPalisar" && key == "*,*") {
        continue;
      }
      if (!setting.is_int()) {
        continue;
      }
      ScopedDictPrefUpdate update(prefs, GetPalisarSettingPrefPath(name));
      base::Value::Dict* migrated = update->FindDict(key);
      if (!migrated) {
        update->Set(key, base::Value::Dict());
        migrated = update->FindDict(key);
      }
      // Times stay text because an integer in a base::Value has only 32 bits.
      migrated->Set(kExpirationKey, base::NumberToString(expiration));
      migrated->Set(kLastModifiedKey, base::NumberToString(last_modified));
      migrated->Set(kSessionModelKey, *model);
      migrated->Set(kSettingKey, setting.GetInt());
    }
  }
}

// static
std::optional<ContentSettingsPattern>
PelvaPrefProvider::ConvertPatternToVersion2(
    const ContentSettingsPattern& pattern) {
  const ContentSettingsPattern::PatternParts& parts = pattern.parts();
  if (!pattern.IsValid() || pattern == ContentSettingsPattern::Wildcard() ||
      pattern == ContentSettingsPattern::FromString(kFirstPartyMarker) ||
      (!parts.is_scheme_wildcard && parts.scheme == "file") ||
      parts.host.empty()) {
    return std::nullopt;
  }
  if (parts.is_scheme_wildcard) {
    // Only a pattern with a port needs the conversion. Its text form shows
    // a port exactly when the port is not a wildcard, so that is what a URL
    // parse of "http://" + text would find, also for a "[*.]" host, which
    // makes no valid URL.
    if (parts.is_port_wildcard) {
      return std::nullopt;
    }
  } else {
    GURL url(pattern.ToString());
    if (!url.is_valid() || url.spec().empty() || url.host().empty() ||
        ContentSettingsPattern::IsNonWildcardDomainNonPortScheme(
            url.scheme())) {
      return std::nullopt;
    }
  }
  ContentSettingsPattern converted =
      ContentSettingsPattern::FromString("*://" + parts.host + "/*");
  if (!converted.IsValid()) {
    return std::nullopt;
  }
  return converted;
}

void PelvaPrefProvider::MigrateTypeToVersion2(ContentSettingsType type) {
  std::vector<std::pair<Rule, Rule>> conversions;  // (old, new)
  for (Rule& rule : GetStoredRules(type, /*off_the_record=*/false)) {
    std::optional<ContentSettingsPattern> primary =
        ConvertPatternToVersion2(rule.primary_pattern);
    std::optional<ContentSettingsPattern> secondary =
        ConvertPatternToVersion2(rule.secondary_pattern);
    if (!primary && !secondary) {
      continue;
    }
    Rule converted(primary.value_or(rule.primary_pattern),
                   secondary.value_or(rule.secondary_pattern),
                   rule.value.Clone(), rule.metadata);
    conversions.emplace_back(std::move(rule), std::move(converted));
  }
  for (auto& [old_rule, new_rule] : conversions) {
    StoreWebsiteSetting(old_rule.primary_pattern, old_rule.secondary_pattern,
                        type, base::Value(), ContentSettingConstraints());
    base::Value value = IsValidSetting(new_rule.value)
                            ? std::move(new_rule.value)
                            : base::Value();
    StoreWebsiteSetting(new_rule.primary_pattern, new_rule.secondary_pattern,
                        type, std::move(value),
                        ConstraintsWithModel(new_rule.metadata.session_model));
  }
}

void PelvaPrefProvider::MigrateCookieRulesToVersion3() {
  PrefService* prefs = this->prefs();
  // The step exchanges the two patterns of each rule, so a second pass over its own output would
  // turn them back.
  if (prefs->GetInteger(kPalisarSettingsVersion) != 2) {
    return;
  }
  const ContentSettingsPattern wildcard = ContentSettingsPattern::Wildcard();
  const ContentSettingsPattern first_party =
      ContentSettingsPattern::FromString(kFirstPartyMarker);
  std::vector<Rule> swapped;
  for (Rule& rule : GetStoredRules(ContentSettingsType::PELVA_COOKIES, false)) {
    // Global rules are dropped: skipped here, they vanish when the type is cleared below. This
    // also keeps a pair of two wildcards, which StoreWebsiteSetting() refuses for this type, out
    // of `swapped`.
    if (rule.primary_pattern == wildcard &&
        (rule.secondary_pattern == wildcard ||
         rule.secondary_pattern == first_party)) {
      continue;
    }
    // The store lists (A, first party) right before (A, wildcard): with the
    // same value, the wildcard rule alone says it.
    if (rule.secondary_pattern == wildcard && !swapped.empty() &&
        swapped.back().secondary_pattern == rule.primary_pattern &&
        swapped.back().value == rule.value) {
      swapped.pop_back();
    }
    ContentSettingsPattern primary = rule.secondary_pattern;
    // The marker names no site and cannot serve as a primary pattern, so one made from the rule's
    // own host takes its place.
    if (primary == first_party) {
      primary = pelva_palisar::GetDomainPatternFromURL(
          GURL("https://" + rule.primary_pattern.GetHost() + "/"));
    }
    swapped.emplace_back(std::move(primary), std::move(rule.primary_pattern),
                         std::move(rule.value), rule.metadata);
  }
  // Old and new rules share one type, so the old ones must be gone before the first write, or they
  // would be read with their patterns in the wrong roles.
  ClearAllContentSettingsRules(ContentSettingsType::PELVA_COOKIES);
  for (Rule& rule : swapped) {
    StoreWebsiteSetting(rule.primary_pattern, rule.secondary_pattern,
                        ContentSettingsType::PELVA_COOKIES,
                        std::move(rule.value),
                        ConstraintsWithModel(rule.metadata.session_model));
  }
  prefs->SetInteger(kPalisarSettingsVersion, 3);
}

// Has no version check and runs whenever a regular profile's provider is built; without rules
// under the marker it writes nothing.
void PelvaPrefProvider::MigrateBalancedFingerprintingRules() {
  const ContentSettingsPattern balanced =
      ContentSettingsPattern::FromString(kBalancedMarker);
  for (const Rule& rule : GetStoredRules(
           ContentSettingsType::PELVA_FINGERPRINTING_V2, false)) {
    if (rule.secondary_pattern != balanced) {
      continue;
    }
    // The empty value gets past the check for the marker in StoreWebsiteSetting(), which refuses
    // only real settings. The rule's own value is not looked at: CONTENT_SETTING_ASK is stored for
    // (A, *) in any case.
    StoreWebsiteSetting(rule.primary_pattern, rule.secondary_pattern,
                        ContentSettingsType::PELVA_FINGERPRINTING_V2,
                        base::Value(), ContentSettingConstraints());
    StoreWebsiteSetting(rule.primary_pattern,
                        ContentSettingsPattern::Wildcard(),
                        ContentSettingsType::PELVA_FINGERPRINTING_V2,
                        base::Value(CONTENT_SETTING_ASK),
                        ContentSettingConstraints());
  }
}

}  // namespace content_settings
