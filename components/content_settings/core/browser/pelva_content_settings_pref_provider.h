// The profile's user-preference provider of content settings, in place of
// the platform's PrefProvider. Over the platform's storage it:
//  - keeps the default rule of the core Palisar types 121-127 in the type's
//    own exceptions preference under "*,*" (128's stays the platform's);
//  - refuses new fingerprinting rules under the old "balanced" marker;
//  - keeps type 126 (Palisar on or off) free of a default rule, by a guard
//    that removes a stored "*,*" in a posted task (regular profiles);
//  - answers the `cookies` type from a cookie view of its own, in which the
//    Palisar cookie rules (128), the sites with Palisar off (126) and the
//    Google sign-in pages (129 or "pelva.google_login_default") take part;
//  - brings stored settings of older formats up to the current one
//    (regular profiles, at construction).
//
//   auto provider = std::make_unique<PelvaPrefProvider>(
//       prefs, /*off_the_record=*/false, /*store_last_modified=*/true,
//       /*restore_session=*/false);
//
// Threading: the UI thread; the cookie view may be read from any thread
// (each kind's rule map has its own lock). Posts the guard's removal to the
// current default task runner, so a regular profile's provider needs one.

#ifndef COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_PREF_PROVIDER_H_
#define COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_PREF_PROVIDER_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "components/content_settings/core/browser/content_settings_observer.h"
#include "components/content_settings/core/browser/content_settings_origin_value_map.h"
#include "components/content_settings/core/browser/content_settings_pref_provider.h"
#include "components/prefs/pref_change_registrar.h"

class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

// Format version of the stored Palisar settings.
inline constexpr char kPalisarSettingsVersion[] =
    "pelva.palisar_settings_version";
inline constexpr int kPalisarSettingsCurrentVersion = 4;
// Holding place of the old plugin exceptions until they are migrated.
inline constexpr char kPalisarMigratePluginsExceptions[] =
    "pelva.migrate.content_settings.exceptions.plugins";
// The platform's former plugin exceptions.
inline constexpr char kPluginsExceptions[] =
    "profile.content_settings.exceptions.plugins";
// Registered only.
inline constexpr char kPalisarFingerprintingSettingsMigration[] =
    "pelva.palisar_fp_settings_migration";
// Cookie rules of the older cookie type.
inline constexpr char kPalisarOldCookiesExceptions[] =
    "profile.content_settings.exceptions.palisarCookies";

// Secondary patterns that stand for a mode rather than a site.
inline constexpr char kFirstPartyMarker[] = "https://firstParty/*";
inline constexpr char kBalancedMarker[] = "https://balanced/*";

// "profile.content_settings.exceptions." + `name`.
std::string GetPalisarSettingPrefPath(std::string_view name);

class PelvaPrefProvider : public PrefProvider, public Observer {
 public:
  // `prefs` must outlive the provider (until ShutdownOnUIThread()).
  PelvaPrefProvider(PrefService* prefs,
                    bool off_the_record,
                    bool store_last_modified,
                    bool restore_session);
  PelvaPrefProvider(const PelvaPrefProvider&) = delete;
  PelvaPrefProvider& operator=(const PelvaPrefProvider&) = delete;
  ~PelvaPrefProvider() override;

  // The platform provider's preferences, then the migration's.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);
  // Moves a stored "profile.content_settings.exceptions.plugins" into the
  // holding place; the profile manager's preference set-up runs it too.
  static void MigratePluginsExceptionsPref(PrefService* prefs);

  // PrefProvider:
  std::unique_ptr<RuleIterator> GetRuleIterator(
      ContentSettingsType type,
      bool off_the_record) const override;
  std::unique_ptr<Rule> GetRule(const GURL& primary_url,
                                const GURL& secondary_url,
                                ContentSettingsType type,
                                bool off_the_record) const override;
  bool SetWebsiteSetting(const ContentSettingsPattern& primary_pattern,
                         const ContentSettingsPattern& secondary_pattern,
                         ContentSettingsType type,
                         base::Value&& value,
                         const ContentSettingConstraints& constraints) override;
  void ShutdownOnUIThread() override;

  // Observer:
  void OnContentSettingChanged(const ContentSettingsPattern& primary_pattern,
                               const ContentSettingsPattern& secondary_pattern,
                               ContentSettingsTypeSet content_type_set) override;

  // The write path of every type but `cookies`, and of the migration and
  // the cookie view. False: refused, nothing written.
  bool StoreWebsiteSetting(const ContentSettingsPattern& primary_pattern,
                           const ContentSettingsPattern& secondary_pattern,
                           ContentSettingsType type,
                           base::Value&& value,
                           const ContentSettingConstraints& constraints);

  // None when `pattern` needs no conversion to the "*://host/*" form.
  static std::optional<ContentSettingsPattern> ConvertPatternToVersion2(
      const ContentSettingsPattern& pattern);

 private:
  // The cookie view (pelva_content_settings_cookie_view.cc). Rebuilds one
  // kind's tables; returns the changed pattern pairs to announce (none
  // before construction ends or when `type` is not 126, 128 or 129).
  std::vector<std::pair<ContentSettingsPattern, ContentSettingsPattern>>
  RebuildCookieRules(ContentSettingsType type, bool off_the_record);
  // Both kinds, then their announcements.
  void RebuildBothKinds(ContentSettingsType type);
  void OnGoogleLoginDefaultChanged(const std::string& path);
  bool SetCookieSetting(const ContentSettingsPattern& primary_pattern,
                        const ContentSettingsPattern& secondary_pattern,
                        base::Value&& value,
                        const ContentSettingConstraints& constraints);

  // The migration (pelva_content_settings_migration.cc).
  void MigratePalisarSettings();
  void MigrateResourceIdentifierSettings();
  void MigrateTypeToVersion2(ContentSettingsType type);
  void MigrateCookieRulesToVersion3();
  void MigrateBalancedFingerprintingRules();

  // The type 126 wildcard guard.
  void SetUpWildcardGuard();
  void OnPalisarPrefChanged();
  static void RemoveWildcardRule(base::WeakPtr<PelvaPrefProvider> provider,
                                 ContentSettingsType type);

  // The stored rules of `type`, read past this provider's own overrides.
  std::vector<Rule> GetStoredRules(ContentSettingsType type,
                                   bool off_the_record) const;

  // Keyed by off the record: the rules served for `cookies`.
  std::map<bool, OriginValueMap> cookie_value_maps_;
  // Keyed by off the record: the derived cookie rules (sign-in, Palisar
  // cookie rules in force, Palisar-off rules), in rebuild order.
  std::map<bool, std::vector<Rule>> palisar_cookie_rules_;
  // Keyed by off the record: the Palisar-off rules only.
  std::map<bool, std::vector<Rule>> palisar_down_rules_;
  bool initialized_ = false;
  const bool store_last_modified_;
  PrefChangeRegistrar pref_change_registrar_;
  base::WeakPtrFactory<PelvaPrefProvider> weak_factory_{this};
};

}  // namespace content_settings

#endif  // COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_PELVA_CONTENT_SETTINGS_PREF_PROVIDER_H_
