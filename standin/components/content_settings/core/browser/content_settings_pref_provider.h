// The user's rules, kept in the profile's preferences so they survive a
// restart: one dictionary per type under "profile.content_settings.
// exceptions.<name>", keyed "<primary>,<secondary>" with the value under
// "setting" and the times as decimal microseconds since 1601.
//
//   PrefProvider provider(prefs, /*off_the_record=*/false,
//                         /*store_last_modified=*/true,
//                         /*restore_session=*/false);
//
// An off-the-record provider reads the regular profile's stored rules (as
// the not-off-the-record set) and keeps its own writes in memory only.
// Stored entries whose key does not parse to two valid patterns are skipped.
// A pair of wildcards is the default provider's to keep: SetWebsiteSetting()
// refuses it. An embedder's subclass may store one through WriteRule().
//
// Threading: written on the UI thread; rules may be read from any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_PREF_PROVIDER_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_PREF_PROVIDER_H_

#include "components/content_settings/core/browser/content_settings_origin_value_map.h"
#include "components/content_settings/core/browser/content_settings_provider.h"
#include <map>
#include <string>
#include <utility>

#include "components/prefs/pref_change_registrar.h"

class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

class PrefProvider : public ObservableProvider {
 public:
  // `prefs` must outlive the provider (until ShutdownOnUIThread()).
  PrefProvider(PrefService* prefs,
               bool off_the_record,
               bool store_last_modified,
               bool restore_session);
  PrefProvider(const PrefProvider&) = delete;
  PrefProvider& operator=(const PrefProvider&) = delete;
  ~PrefProvider() override;

  // The exceptions dictionary of every registered type.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  std::unique_ptr<Rule> GetRule(const GURL& primary_url,
                                const GURL& secondary_url,
                                ContentSettingsType type,
                                bool off_the_record) const override;
  std::unique_ptr<RuleIterator> GetRuleIterator(
      ContentSettingsType type,
      bool off_the_record) const override;
  bool SetWebsiteSetting(const ContentSettingsPattern& primary_pattern,
                         const ContentSettingsPattern& secondary_pattern,
                         ContentSettingsType type,
                         base::Value&& value,
                         const ContentSettingConstraints& constraints) override;
  void ClearAllContentSettingsRules(ContentSettingsType type) override;
  void ShutdownOnUIThread() override;

 protected:
  // Stores `value` (none removes) with `metadata` under the pattern pair,
  // whatever the patterns, and tells the observers when the rules changed.
  // False when the provider cannot store rules of `type` (no preference).
  bool WriteRule(const ContentSettingsPattern& primary_pattern,
                 const ContentSettingsPattern& secondary_pattern,
                 ContentSettingsType type,
                 base::Value value,
                 const RuleMetaData& metadata);
  // The metadata SetWebsiteSetting() stores for a write with `constraints`.
  RuleMetaData MetadataFor(const ContentSettingConstraints& constraints) const;

  PrefService* prefs() const { return prefs_; }
  bool off_the_record() const { return off_the_record_; }
  bool store_last_modified() const { return store_last_modified_; }

 private:
  void ReadStoredRules(ContentSettingsType type);
  void OnPrefChanged(ContentSettingsType type);

  PrefService* prefs_;
  const bool off_the_record_;
  const bool store_last_modified_;
  // The stored rules; in an off-the-record profile, those inherited.
  OriginValueMap stored_rules_;
  // Off the record only: the session's own rules.
  OriginValueMap off_the_record_rules_;
  // Stored keys that are not the canonical text of their pattern pair (an
  // older or edited file), so a write of that pair replaces the entry.
  std::map<std::pair<ContentSettingsType, std::string>, std::string>
      noncanonical_keys_;
  PrefChangeRegistrar registrar_;
  // Set while this provider writes a preference, so its own write is not
  // read back as an outside change.
  bool updating_prefs_ = false;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_PREF_PROVIDER_H_
