#include "browser/pelva_browser_hooks.h"

#include "base/no_destructor.h"
#include "base/time/time.h"
#include "browser/importer/chromium_family_profiles.h"
#include "browser/password_manager/pelva_password_filling.h"
#include "browser/pelva_local_state_prefs.h"
#include "browser/pelva_prefs_migration.h"
#include "browser/pelva_profile_prefs.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "browser/ui/webui/searchbox/pelva_searchbox_icons.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/password_manager/chrome_password_manager_client.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/pelva_sync/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace {

class PelvaBrowserPrefsDelegate : public chrome::BrowserPrefsDelegate {
 public:
  void RegisterLocalState(PrefRegistrySimple* registry) override {
    RegisterPelvaLocalStatePrefs(registry);
  }
  void RegisterBrowsingDataPrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    RegisterPelvaClearDataPrefs(registry);
  }
  void RegisterSyncDevicePrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    registry->RegisterTimePref(
        pelva_sync::prefs::kResetDevicesProgressTokenTime, base::Time());
  }
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    RegisterPelvaProfilePrefs(registry);
  }
  void RegisterProfilePrefsForServices(
      user_prefs::PrefRegistrySyncable* registry) override {
    RegisterSearchEngineProviderProfilePrefs(registry);
  }
  void MigrateObsoleteLocalStatePrefs(PrefService* local_state) override {
    MigratePelvaLocalStatePrefs(local_state);
  }
  void MigrateObsoleteProfilePrefsBeforePlatform(PrefService* prefs) override {
    MigratePelvaProfilePrefsBeforePlatform(prefs);
  }
  void MigrateObsoleteProfilePrefsAfterPlatform(PrefService* prefs) override {
    MigratePelvaProfilePrefsAfterPlatform(prefs);
  }
};

}  // namespace

void InstallPelvaBrowserHooks() {
  // Content-settings types first: the profile's registration lists their keys.
  content_settings::InstallPelvaContentSettings();
  static base::NoDestructor<PelvaBrowserPrefsDelegate> prefs_delegate;
  chrome::SetBrowserPrefsDelegate(prefs_delegate.get());
  ChromePasswordManagerClient::SetEmbedderFillingCondition(
      &IsPasswordFillingAllowedForProfile);
  SearchboxHandler::SetEmbedderIconResourceName(
      &GetPelvaSearchboxIconResourceName);
  importer::SetEmbedderProfileDetector(&DetectChromeProfiles);
}
