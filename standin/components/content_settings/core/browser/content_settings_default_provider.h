// Each type's profile-wide default: the stored value under
// "profile.default_content_setting_values.<name>", else the type's initial
// default. It answers every URL pair with one (wildcard, wildcard) rule.
//
// Threading: written on the UI thread; read from any thread.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_DEFAULT_PROVIDER_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_DEFAULT_PROVIDER_H_

#include "components/content_settings/core/browser/content_settings_origin_value_map.h"
#include "components/content_settings/core/browser/content_settings_provider.h"
#include "components/prefs/pref_change_registrar.h"

class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

class DefaultProvider : public ObservableProvider {
 public:
  // Types whose stored default may be a dictionary, taken unchanged (the
  // platform takes only settings). Null: none. Set before maps are built.
  using DictionaryDefaultPredicate = bool (*)(ContentSettingsType type);
  static void SetDictionaryDefaultPredicate(DictionaryDefaultPredicate pred);

  // `prefs` must outlive the provider (until ShutdownOnUIThread()).
  DefaultProvider(PrefService* prefs, bool off_the_record);
  DefaultProvider(const DefaultProvider&) = delete;
  DefaultProvider& operator=(const DefaultProvider&) = delete;
  ~DefaultProvider() override;

  // An integer default of every registered content-setting type.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  std::unique_ptr<Rule> GetRule(const GURL& primary_url,
                                const GURL& secondary_url,
                                ContentSettingsType type,
                                bool off_the_record) const override;
  std::unique_ptr<RuleIterator> GetRuleIterator(
      ContentSettingsType type,
      bool off_the_record) const override;
  // Takes only (wildcard, wildcard); none restores the initial default.
  bool SetWebsiteSetting(const ContentSettingsPattern& primary_pattern,
                         const ContentSettingsPattern& secondary_pattern,
                         ContentSettingsType type,
                         base::Value&& value,
                         const ContentSettingConstraints& constraints) override;
  void ClearAllContentSettingsRules(ContentSettingsType type) override {}
  void ShutdownOnUIThread() override;

 private:
  void ReadDefault(ContentSettingsType type);

  PrefService* prefs_;
  const bool off_the_record_;
  OriginValueMap defaults_;
  PrefChangeRegistrar registrar_;
  bool updating_prefs_ = false;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_CONTENT_SETTINGS_DEFAULT_PROVIDER_H_
