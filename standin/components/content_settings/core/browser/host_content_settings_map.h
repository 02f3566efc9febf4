// A profile's content settings: the rules of its providers, asked in the
// order of their provider type (policy 0, user preferences 8, webcompat
// exceptions 11, defaults 14), so the first provider with a matching rule
// answers.
//
//   map->SetContentSettingCustomScope(site, ContentSettingsPattern::Wildcard(),
//                                     ContentSettingsType::POPUPS,
//                                     CONTENT_SETTING_ALLOW);
//   map->GetContentSetting(url, GURL(), ContentSettingsType::POPUPS);
//
// An off-the-record map answers from its own session rules first and then
// from the regular profile's, as each type's off-the-record behaviour allows.
//
// Threading: created, written and shut down on the UI thread; reads are
// safe from any thread (providers hand out snapshots under their locks).

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_HOST_CONTENT_SETTINGS_MAP_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_HOST_CONTENT_SETTINGS_MAP_H_

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/values.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/content_settings_provider.h"
#include "components/content_settings/core/common/content_settings.h"

class GURL;
class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

class PrefProvider;

// Where a read's answer came from.
struct SettingInfo {
  SettingSource source = SettingSource::kNone;
  ContentSettingsPattern primary_pattern;
  ContentSettingsPattern secondary_pattern;
  RuleMetaData metadata;
};

}  // namespace content_settings

class HostContentSettingsMap : public content_settings::Observer {
 public:
  using ProviderType = content_settings::ProviderType;

  // `prefs` must outlive the map (until ShutdownOnUIThread()).
  HostContentSettingsMap(PrefService* prefs,
                         bool is_off_the_record,
                         bool store_last_modified,
                         bool restore_session);
  HostContentSettingsMap(const HostContentSettingsMap&) = delete;
  HostContentSettingsMap& operator=(const HostContentSettingsMap&) = delete;
  ~HostContentSettingsMap() override;

  // Builds the map's user-preference provider in place of the platform's
  // PrefProvider, with the same arguments. Null: the platform's. Set before
  // maps are built.
  using PrefProviderFactory =
      std::unique_ptr<content_settings::PrefProvider> (*)(
          PrefService* prefs,
          bool off_the_record,
          bool store_last_modified,
          bool restore_session);
  static void SetPrefProviderFactory(PrefProviderFactory factory);
  // Registers that provider's preferences in place of the platform
  // provider's (RegisterProfilePrefs). Null: the platform's.
  using PrefProviderRegistration =
      void (*)(user_prefs::PrefRegistrySyncable* registry);
  static void SetPrefProviderRegistration(PrefProviderRegistration register_prefs);

  // Every preference the providers read and write.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  // Adds a provider under `type`. REQUIRES: no provider of that type yet.
  void RegisterProvider(
      ProviderType type,
      std::unique_ptr<content_settings::ProviderInterface> provider);

  ContentSetting GetContentSetting(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      content_settings::SettingInfo* info = nullptr) const;
  // None when no provider has a value (a website setting without default).
  base::Value GetWebsiteSetting(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      content_settings::SettingInfo* info = nullptr) const;
  ContentSetting GetDefaultContentSetting(
      ContentSettingsType type,
      ProviderType* provider = nullptr) const;

  // Settings that are not valid for the type, and invalid patterns, are
  // refused (logged) without a write. CONTENT_SETTING_DEFAULT removes.
  void SetDefaultContentSetting(ContentSettingsType type,
                                ContentSetting setting);
  void SetContentSettingCustomScope(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsType type,
      ContentSetting setting,
      const content_settings::ContentSettingConstraints& constraints = {});
  void SetWebsiteSettingCustomScope(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsType type,
      base::Value value,
      const content_settings::ContentSettingConstraints& constraints = {});
  // Writes for the scope the type's registration gives the URLs: the origin
  // of `primary_url`, and for two-origin types that of `secondary_url`.
  // Refuses settings as SetContentSettingCustomScope does.
  void SetContentSettingDefaultScope(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      ContentSetting setting,
      const content_settings::ContentSettingConstraints& constraints = {});
  void SetWebsiteSettingDefaultScope(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      base::Value value,
      const content_settings::ContentSettingConstraints& constraints = {});

  // Writes for the narrowest scope that covers the URLs: the exact origin of
  // `primary_url` unless the rule now in force is narrower still. Nothing
  // where that rule is not the user's own (policy, extension, allowlist).
  void SetNarrowestContentSetting(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      ContentSetting setting,
      const content_settings::ContentSettingConstraints& constraints = {});
  // Whether SetNarrowestContentSetting() would write for the URLs.
  bool CanSetNarrowestContentSetting(const GURL& primary_url,
                                     const GURL& secondary_url,
                                     ContentSettingsType type) const;

  // Every rule of `type`, providers in order, each in precedence order, the
  // default provider's rule last.
  ContentSettingsForOneType GetSettingsForOneType(
      ContentSettingsType type) const;
  // Removes every user rule of `type`.
  void ClearSettingsForOneType(ContentSettingsType type);

  // `observer` must be removed before it dies.
  void AddObserver(content_settings::Observer* observer);
  void RemoveObserver(content_settings::Observer* observer);

  bool IsOffTheRecord() const { return is_off_the_record_; }
  // The provider registered under `type`, or null.
  content_settings::ProviderInterface* GetProvider(ProviderType type) const;
  void ShutdownOnUIThread();

  // content_settings::Observer:
  void OnContentSettingChanged(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsTypeSet content_type_set) override;

 private:
  // Both invalid where the rule in force is not the user's.
  std::pair<ContentSettingsPattern, ContentSettingsPattern>
  GetNarrowestPatterns(const GURL& primary_url,
                       const GURL& secondary_url,
                       ContentSettingsType type) const;
  std::unique_ptr<content_settings::Rule> GetRuleFromProviders(
      const GURL& primary_url,
      const GURL& secondary_url,
      ContentSettingsType type,
      ProviderType* provider_type) const;
  bool InheritedRuleAllowed(ContentSettingsType type,
                            ProviderType provider,
                            const base::Value& value) const;
  void SetWebsiteSettingInternal(
      const ContentSettingsPattern& primary_pattern,
      const ContentSettingsPattern& secondary_pattern,
      ContentSettingsType type,
      base::Value value,
      const content_settings::ContentSettingConstraints& constraints);

  const bool is_off_the_record_;
  std::map<ProviderType, std::unique_ptr<content_settings::ProviderInterface>>
      providers_;
  std::vector<content_settings::Observer*> observers_;
};

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_HOST_CONTENT_SETTINGS_MAP_H_
