#include "browser/pelva_browser_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "base/no_destructor.h"
#include "base/time/time.h"
#include "browser/importer/chromium_family_profiles.h"
#include "browser/password_manager/pelva_password_filling.h"
#include "browser/pelva_browser_process_impl.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/profiles/pelva_session_cookies.h"
#include "browser/pelva_local_state_prefs.h"
#include "browser/pelva_prefs_migration.h"
#include "browser/pelva_profile_prefs.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "browser/ui/pelva_browser_window_hooks.h"
#include "browser/ui/webui/searchbox/pelva_searchbox_icons.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/password_manager/chrome_password_manager_client.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/prefs/pref_service_incognito_allowlist.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_policy_handlers.h"
#include "components/webcompat/webcompat_exceptions_provider.h"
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

// Shared between a private window and its profile, after the platform's.
void AppendPelvaIncognitoPersistentPrefs(std::vector<std::string>* keys) {
  keys->insert(keys->end(),
               {kPelvaAutofillPrivateWindows,
                prefs::kSidePanelHorizontalAlignment,
                kTabsMuteIndicatorNotClickable, kSharedPinnedTab,
                kShowAllBookmarksButton});
}

std::unique_ptr<BrowserProcessImpl> CreatePelvaBrowserProcess(
    StartupData* startup_data) {
  return std::make_unique<PelvaBrowserProcessImpl>(startup_data);
}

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
  BrowserProcessImpl::SetFactory(&CreatePelvaBrowserProcess);
  prefs::SetIncognitoPersistentPrefsHook(&AppendPelvaIncognitoPersistentPrefs);
  policy::SetPolicyHandlersHook(&pelva_palisar::AddPelvaPalisarPolicyHandlers);
  ChromeBrowserMainExtraPartsProfiles::SetEmbedderFactoriesHook(
      &RegisterPelvaKeyedServiceFactories);
  Profile::SetSessionCookiesHook(&pelva::ShouldRestoreOldSessionCookies);
  HostContentSettingsMapFactory::SetEmbedderProvidersHook(
      [](HostContentSettingsMap* map) {
        webcompat::RegisterWebcompatExceptionsProvider(map);
      });
  InstallPelvaBrowserWindowHooks();
}
