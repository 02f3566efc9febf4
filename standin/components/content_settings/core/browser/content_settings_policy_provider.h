// Rules set by enterprise policy: each managed preference of the table holds
// a list of pattern texts, and each valid pattern becomes a rule (pattern,
// wildcard) of the row's type and setting. Invalid patterns are skipped with
// a warning. Rules are re-read, and observers told, when a preference of the
// table changes.
//
// Threading: written on the UI thread; read from any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_POLICY_PROVIDER_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_POLICY_PROVIDER_H_

#include "components/content_settings/core/browser/content_settings_origin_value_map.h"
#include "components/content_settings/core/browser/content_settings_provider.h"
#include "components/prefs/pref_change_registrar.h"

class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

class PolicyProvider : public ObservableProvider {
 public:
  struct PrefsForManagedContentSettingsMapEntry {
    const char* pref_name;
    ContentSettingsType content_type;
    ContentSetting setting;
  };

  // `prefs` must outlive the provider (until ShutdownOnUIThread()).
  explicit PolicyProvider(PrefService* prefs);
  PolicyProvider(const PolicyProvider&) = delete;
  PolicyProvider& operator=(const PolicyProvider&) = delete;
  ~PolicyProvider() override;

  // The managed pattern-list preferences, in the order they are read.
  static const std::vector<PrefsForManagedContentSettingsMapEntry>&
  GetManagedContentSettingsMapEntries();

  // The embedder's managed lists, read before the platform's; replaces those
  // set before. Install at start-up: providers and profile registries built
  // earlier do not see them.
  static void SetEmbedderManagedContentSettingsMapEntries(
      std::vector<PrefsForManagedContentSettingsMapEntry> entries);

  // Every managed list of the table, as a list preference, in table order.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  std::unique_ptr<Rule> GetRule(const GURL& primary_url,
                                const GURL& secondary_url,
                                ContentSettingsType type,
                                bool off_the_record) const override;
  std::unique_ptr<RuleIterator> GetRuleIterator(
      ContentSettingsType type,
      bool off_the_record) const override;
  // Policy rules are not written through the map.
  bool SetWebsiteSetting(const ContentSettingsPattern& primary_pattern,
                         const ContentSettingsPattern& secondary_pattern,
                         ContentSettingsType type,
                         base::Value&& value,
                         const ContentSettingConstraints& constraints) override;
  void ClearAllContentSettingsRules(ContentSettingsType type) override {}
  void ShutdownOnUIThread() override;

 private:
  void ReadManagedContentSettings();
  void OnPreferenceChanged();

  PrefService* prefs_;
  OriginValueMap rules_;
  PrefChangeRegistrar registrar_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_POLICY_PROVIDER_H_
