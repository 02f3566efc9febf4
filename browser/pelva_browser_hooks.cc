/*
 * Connects the product's code to the platform's browser layer by handing functions, builders and a
 * prefs delegate to the platform's setters. InstallPelvaBrowserHooks makes the registrations in
 * one pass; the platform later calls what was stored, when it builds the object or reaches the
 * step concerned. The helpers in the unnamed namespace adapt product functions to the shape a
 * setter expects. The pass has to run before the objects it affects are made, since a factory set
 * later does not change an object that already exists.
 */
#include "browser/pelva_browser_hooks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "base/time/time.h"
#include "browser/autocomplete/pelva_autocomplete_gates.h"
#include "browser/browsing_data/pelva_browsing_data_remover_delegate.h"
#include "browser/download/pelva_download_clients.h"
#include "browser/download/pelva_download_danger_level.h"
#include "browser/extensions/api/pelva_extension_functions.h"
#include "browser/extensions/pelva_extension_creator.h"
#include "browser/importer/chromium_family_profiles.h"
#include "browser/importer/keychain_names_for_import.h"
#include "browser/password_manager/pelva_affiliation_fetcher.h"
#include "browser/password_manager/pelva_password_filling.h"
#include "browser/pelva_browser_process_impl.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/pelva_local_state_prefs.h"
#include "browser/pelva_prefs_migration.h"
#include "browser/pelva_profile_prefs.h"
#include "browser/privacy_sandbox/first_party_sets_pref_guard.h"
#include "browser/profile_resetter/pelva_profile_resetter.h"
#include "browser/profiles/pelva_session_cookies.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "browser/ssl/pelva_https_upgrades_gate.h"
#include "browser/sync/pelva_sync_service_builder.h"
#include "browser/ui/autofill/pelva_autofill_client.h"
#include "browser/ui/bookmark/pelva_bookmark_context_menu_controller.h"
#include "browser/ui/pelva_browser_commands.h"
#include "browser/ui/pelva_browser_window_features.h"
#include "browser/ui/pelva_browser_window_hooks.h"
#include "browser/ui/pelva_tab_helpers.h"
#include "browser/ui/tabs/pelva_tab_strip_context_menu.h"
#include "browser/ui/tabs/shared_pinned_tab_dummy_view.h"
#include "browser/ui/views/frame/pelva_exclusive_access_bubble.h"
#include "browser/ui/views/pelva_layout_provider.h"
#include "browser/ui/views/permissions/pelva_permission_prompt_bubble.h"
#include "browser/ui/views/tabs/shared_pinned_tab_dummy_view_views.h"
#include "browser/ui/webui/help/version_updater_mac.h"
#include "browser/ui/webui/searchbox/pelva_searchbox_icons.h"
#include "browser/user_agent/pelva_user_agent.h"
#include "chrome/browser/browsing_data/chrome_browsing_data_remover_delegate_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/download/background_download_service_factory.h"
#include "chrome/browser/history/history_tab_helper.h"
#include "chrome/browser/importer/importer_list.h"
#include "chrome/browser/password_manager/chrome_password_manager_client.h"
#include "chrome/browser/policy/chrome_browser_policy_connector.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/prefs/pref_service_incognito_allowlist.h"
#include "chrome/browser/privacy_sandbox/privacy_sandbox_settings_factory.h"
#include "chrome/browser/profile_resetter/profile_resetter.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ssl/https_upgrades_interceptor.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/ui/autofill/chrome_autofill_client.h"
#include "chrome/browser/ui/chrome_pages.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "chrome/browser/ui/views/chrome_layout_provider.h"
#include "chrome/browser/ui/views/bookmarks/bookmark_context_menu.h"
#include "chrome/browser/ui/views/permissions/permission_prompt_bubble_base_view.h"
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"
#include "chrome/common/pref_names.h"
#include "components/affiliations/core/browser/affiliation_fetcher_factory_impl.h"
#include "components/component_updater/component_installer.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/content_settings/core/browser/pelva_cookie_settings.h"
#include "components/content_settings/core/common/pelva_cookie_settings_base.h"
#include "components/ephemeral_storage/network/pelva_cookie_monster.h"
#include "components/ephemeral_storage/network/pelva_transport_security_state.h"
#include "services/network/cookie_manager.h"
#include "content/public/browser/storage_partition.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "components/os_crypt/sync/keychain_password_mac.h"
#include "components/page_load_metrics/browser/metrics_web_contents_observer.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_page_metrics_observer.h"
#include "components/pelva_component_updater/browser/pelva_component_registration.h"
#include "components/pelva_component_updater/browser/sequential_update_checker.h"
#include "components/pelva_component_updater/browser/update_check_request_headers.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_policy_handlers.h"
#include "components/permissions/pelva_prediction_service_request.h"
#include "components/permissions/permission_lifetime_hooks.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_sync/pref_names.h"
#include "components/request_otr/browser/request_otr_tab_helper.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/search_engines/default_search_manager.h"
#include "components/search_engines/pelva_template_url_prepopulate_data.h"
#include "components/search_engines/template_url_prepopulate_data.h"
#include "components/sync/engine/pelva_sync_server_commands.h"
#include "components/sync/service/pelva_device_info_changes.h"
#include "components/sync/service/pelva_sync_session_durations.h"
#include "components/sync/service/sync_session_durations_metrics_recorder.h"
#include "components/embedder_support/user_agent_utils.h"
#include "components/tessal_os_crypt/ts1_aware_readers.h"
#include "components/update_client/update_client.h"
#include "components/update_client/update_query_params.h"
#include "components/url_formatter/elide_url.h"
#include "components/url_formatter/pelva_elide_url.h"
#include "components/sessions/content/session_navigation_driver.h"
#include "components/sessions/pelva_session_navigation_driver.h"
#include "components/translate/core/browser/pelva_translate_script.h"
#include "components/webcompat/webcompat_exceptions_provider.h"
#include "browser/ui/webui/history/pelva_history_strings.h"
#include "browser/ui/views/profiles/pelva_profile_menu_view.h"
#include "chrome/browser/ui/webui/history/history_ui.h"
#include "browser/ui/webui/settings/pelva_sync_status.h"
#include "chrome/browser/ui/webui/settings/people_handler.h"
#include "browser/ui/views/tabs/pelva_tab_drag_controller.h"
#include "browser/ui/views/tabs/pelva_tab_strip.h"
#include "browser/ui/views/tabs/pelva_tab_strip_mute_indicator.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_drag_controller.h"
#include "chrome/browser/ui/views/tabs/tab_strip_region_view.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "chrome/browser/ui/views/location_bar/location_bar_view.h"
#include "browser/ui/views/overlay/pelva_video_overlay_window_views.h"
#include "browser/ui/toolbar/pelva_recent_tabs_sub_menu_model.h"
#include "browser/ui/views/extensions/pelva_extension_menu_item_view.h"
#include "browser/ui/views/extensions/pelva_extensions_menu_entry_view.h"
#include "browser/ui/views/extensions/pelva_extensions_menu_main_page_view.h"
#include "browser/ui/views/infobars/obsolete_system_warning_delegate.h"
#include "chrome/browser/ui/startup/obsolete_system_infobar_delegate.h"
#include "browser/ui/views/bookmarks/saved_tab_groups/pelva_saved_tab_group_button.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"

namespace {

// Passes the platform's pref registration and migration steps on to the product's functions. It
// has no fields, so one instance can serve local state and the profiles alike.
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
    // The null default stands for "no time stored", which a reader can test with is_null(). A path
    // may be registered once per registry, so this key must not also be put in a list that fills
    // the same registry.
    registry->RegisterTimePref(
        pelva_sync::prefs::kResetDevicesProgressTokenTime, base::Time());
  }
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override {
    RegisterPelvaProfilePrefs(registry);
  }
  void MigrateObsoleteLocalStatePrefs(PrefService* local_state) override {
    MigratePelvaLocalStatePrefs(local_state);
  }
  // Profile migration has two entry points, one on either side of the platform's own. Moving a
  // step from one to the other changes whether it sees values before or after the platform has
  // rewritten them.
  void MigrateObsoleteProfilePrefsBeforePlatform(PrefService* prefs) override {
    MigratePelvaProfilePrefsBeforePlatform(prefs);
  }
  void MigrateObsoleteProfilePrefsAfterPlatform(PrefService* prefs) override {
    MigratePelvaProfilePrefsAfterPlatform(prefs);
  }
};

// Shared between a private window and its profile, after the platform's.
void AppendPelvaIncognitoPersistentPrefs(std::vector<std::string>* keys) {
  // Added at the end, so the entries the platform put in the list stay. A listed key is written
  // through to the profile from a private window; one left out would have its private changes held
  // in memory and lost with the window.
  keys->insert(keys->end(),
               {kPelvaAutofillPrivateWindows,
                prefs::kSidePanelHorizontalAlignment,
                kTabsMuteIndicatorNotClickable, kSharedPinnedTab,
                kShowAllBookmarksButton});
}

// The platform's "v10" password lives under the product's names, or under
// another browser's in an import process.
std::pair<std::string, std::string> GetPelvaKeychainPasswordNames() {
  // Asked afresh on each call, so the answer follows the process it runs in and not the moment the
  // hook was installed.
  KeychainItemNames names = GetKeychainNamesForImportSwitch();
  // The order is service name, then account name. Both are strings, so swapping them would still
  // compile but would look up a different keychain item.
  return {std::move(names.service_name), std::move(names.account_name)};
}

// Gives the platform the product's subclass through a pointer to the base class; the caller owns
// the result, while the start-up data is passed on as a plain pointer.
std::unique_ptr<BrowserProcessImpl> CreatePelvaBrowserProcess(
    StartupData* startup_data) {
  return std::make_unique<PelvaBrowserProcessImpl>(startup_data);
}

}  // namespace

// Call this early in start-up, before the browser process object, local state and the first
// profile exist: the factory for BrowserProcessImpl itself is among the things set here. A new
// hook belongs here if the platform may need it from the start.
void InstallPelvaBrowserHooks() {
  // Content-settings types first: the profile's registration lists their keys.
  content_settings::InstallPelvaContentSettings();
  // NoDestructor builds the delegate on first use and does not destroy it at exit, so the plain
  // pointer stored by the next call stays valid through shutdown.
  static base::NoDestructor<PelvaBrowserPrefsDelegate> prefs_delegate;
  // Has to be set before prefs are registered. Otherwise the product's keys would be missing from
  // the registry, and reads such as the one of kPelvaAutofillPrivateWindows need a registered key.
  chrome::SetBrowserPrefsDelegate(prefs_delegate.get());
  // Covers filling alone; the client keeps its own rule for saving, which stays off in private
  // windows whatever this function answers.
  ChromePasswordManagerClient::SetEmbedderFillingCondition(
      &IsPasswordFillingAllowedForProfile);
  SearchboxHandler::SetEmbedderIconResourceName(
      &GetPelvaSearchboxIconResourceName);
  importer::SetEmbedderProfileDetector(&DetectChromeProfiles);
  // Takes effect when the platform creates its browser process object, so it would be too late
  // once that object exists.
  BrowserProcessImpl::SetFactory(&CreatePelvaBrowserProcess);
  // Works together with the filling condition above: kPelvaAutofillPrivateWindows is among the
  // keys added, so a private window and its profile agree on its value.
  prefs::SetIncognitoPersistentPrefsHook(&AppendPelvaIncognitoPersistentPrefs);
  policy::SetPolicyHandlersHook(&pelva_palisar::AddPelvaPalisarPolicyHandlers);
  VersionUpdater::SetFactory(&CreateVersionUpdaterMac);
  chrome::SetSettingsSubPageMapper(&pelva::MapSettingsSubPage);
  // A profile creates its services from the factories known at that time, so the product's
  // factories have to be registered before the first profile is made.
  ChromeBrowserMainExtraPartsProfiles::SetEmbedderFactoriesHook(
      &RegisterPelvaKeyedServiceFactories);
  Profile::SetSessionCookiesHook(&pelva::ShouldRestoreOldSessionCookies);
  ChromeBrowsingDataRemoverDelegateFactory::SetEmbedderDelegateBuilder(
      &PelvaBrowsingDataRemoverDelegate::Create);
  // Must be in place before the first key lookup. The platform creates a password when it finds
  // none, so an early lookup under other names could use or make the wrong keychain item.
  KeychainPassword::SetNamesProvider(&GetPelvaKeychainPasswordNames);
  tessal_os_crypt::InstallTs1AwareReaders();
  // Extends the settings map instead of replacing it: the lambda receives the map and adds one
  // provider to it. It captures nothing, so it depends on no object from this function.
  HostContentSettingsMapFactory::SetEmbedderProvidersHook(
      [](HostContentSettingsMap* map) {
        webcompat::RegisterWebcompatExceptionsProvider(map);
      });
  // The gate is a function asked at run time; the feature that switches upgrades is set separately
  // on the same class further down.
  HttpsUpgradesInterceptor::SetEmbedderGate(&ShouldInterceptHttpsUpgrade);
  content_settings::InstallPelvaCookieSettingsDecisions();
  // Replaces the object that holds a profile's cookie rules. The cookie store is a separate object
  // with its own factory below, so a change to the rules does not by itself change how cookies are
  // kept.
  CookieSettingsFactory::SetEmbedderBuilder(
      &content_settings::PelvaCookieSettings::Create);
  network::CookieManager::SetEmbedderCookieStoreFactory(
      &net::PelvaCookieMonster::Create);
  // The return type is written out because make_unique yields a pointer to the derived class,
  // while the setter wants a function returning the base pointer.
  content::StoragePartition::SetEmbedderTransportSecurityStateFactory(
      []() -> std::unique_ptr<net::TransportSecurityState> {
        return std::make_unique<net::PelvaTransportSecurityState>();
      });
  // Passes the feature's address and not its current state. The feature list identifies a feature
  // by its one global object, so a copy must not be handed over here.
  HttpsUpgradesInterceptor::SetUpgradesFeature(
      &net::features::kPelvaHttpsByDefault);
  syncer::InstallPelvaSyncEngineHooks();
  syncer::InstallPelvaDeviceInfoHooks();
  // The service as a whole comes from this builder, while the engine and device-info hooks just
  // above act on parts inside sync. They are installed first, so they are in place before a
  // service can be built.
  SyncServiceFactory::SetEmbedderServiceBuilder(&BuildPelvaSyncService);
  settings::PeopleHandler::SetSyncStatusHook(&UpdatePelvaSyncStatus);
  syncer::SyncSessionDurationsMetricsRecorder::SetEmbedderConstructionStep(
      &syncer::KeepSessionDurationsIdle);
  // From here on the platform's factory hands out the fetcher that answers with an empty result
  // and sends nothing. A fetcher created before this call would still be the platform's.
  affiliations::AffiliationFetcherFactoryImpl::SetEmbedderFetcherMaker(
      &CreatePelvaAffiliationFetcher);
  BackgroundDownloadServiceFactory::SetEmbedderClientsHook(
      &AddPelvaDownloadClients);
  permissions::InstallPermissionLifetimeHooks();
  // Replaces the class used for the request itself; the permission lifetime hooks on the line
  // above are a separate set and do not depend on it.
  permissions::PredictionServiceRequest::SetFactory(
      &permissions::PelvaPredictionServiceRequest::Create);
  PermissionPromptBubbleBaseView::SetConstructionHook(
      &AddPelvaPermissionPromptContent);
  autofill::ChromeAutofillClient::SetEmbedderClientMaker(
      &CreatePelvaAutofillClient);
  ProfileResetter::SetEmbedderResetterMaker(&CreatePelvaProfileResetter);
  // Update checks are adapted at three points: the client that runs them, the headers of the
  // request, and the filter on which components get registered.
  update_client::SetUpdateClientFactory(
      &pelva_component_updater::PelvaUpdateClientFactory);
  update_client::SetRequestHeadersBuilder(
      &pelva_component_updater::BuildUpdateCheckRequestHeaders);
  // Has to be set before components are registered at start-up; a filter installed afterwards
  // would not take back one that is already in the updater's list.
  component_updater::SetComponentRegistrationFilter(
      &pelva_component_updater::SkipUnsupportedComponent);
  // Both functions go in one struct, so the per-country list and the fallback engine are replaced
  // together. Designated initializers must follow the order in which the struct declares its
  // fields, which matters when one is added.
  TemplateURLPrepopulateData::SetEmbedderData(
      {.engines_for_country =
           &TemplateURLPrepopulateData::GetPelvaEnginesForCountry,
       .fallback_engine = &TemplateURLPrepopulateData::GetPelvaFallbackEngine});
  DefaultSearchManager::SetEmbedderExtensionRule(
      &pelva_search_engines::IsDefaultSearchFromExtension);
  InstallPelvaBrowserWindowHooks();
  InstallPelvaBrowserWindowFeatures();
  PrivacySandboxSettingsFactory::SetEmbedderServiceBuilder(
      &FirstPartySetsPrefGuard::Build);
  // Runs for tabs as the platform attaches its helpers, so a tab set up before this call would
  // lack the product's.
  TabHelpers::SetEmbedderHook(&pelva::CreateTabHelpers);
  // A tab browsing off the record keeps no visits.
  HistoryTabHelper::SetShouldSkipRecordingHook(
      base::BindRepeating(&request_otr::ShouldSkipHistoryForTab));
  // Adds the product's observer to those the platform registers for a page load, instead of taking
  // their place.
  page_load_metrics::MetricsWebContentsObserver::SetEmbedderObserversHook(
      &pelva_perf_predictor::PerfPredictorPageMetricsObserver::RegisterObservers);
  // Changes the structured metadata behind the user agent client hints; this line does not set the
  // User-Agent header's string.
  embedder_support::SetUserAgentMetadataHook(&pelva::AdjustUserAgentMetadata);
  // Extension functions are looked up by name when an extension calls them, so they have to be
  // registered before extensions start running.
  extensions::RegisterPelvaExtensionFunctions();
  extensions::ExtensionCreator::SetSigningStep(
      &extensions::CreateCrxWithPublisherKeys);
  InstallPelvaTabStripContextMenu();
  // A window whose shared pinned tab moved away shows the placeholder.
  SharedPinnedTabDummyView::SetFactory(&SharedPinnedTabDummyViewViews::Create);
  // A window's pages: the download danger decision's last step and the
  // full-screen bubble.
  DownloadTargetDeterminer::SetEmbedderFileTypeDangerLevelStep(
      &pelva::FileTypeDangerLevel);
  // Set through a free function, unlike the class setters around it, but used the same way: the
  // platform calls the stored step when it is about to show the bubble.
  SetExclusiveAccessBubbleEmbedderStep(
      &pelva::MaybeSuppressExclusiveAccessBubble);
  // The views set-up makes the system's layout metrics before any window.
  ChromeLayoutProvider::SetLayoutProviderFactory(&CreatePelvaLayoutProvider);
  // The bookmark context menu's controller, with the all-bookmarks item.
  BookmarkContextMenu::SetControllerFactory(
      [](auto... args) -> std::unique_ptr<BookmarkContextMenuController> {
        // The arguments are taken by value and passed on as copies, which suits plain pointers and
        // small values. A move-only argument would not compile here and would need forwarding.
        return std::make_unique<PelvaBookmarkContextMenuController>(args...);
      });
  // The history page's strings of the system's toolbar.
  HistoryUI::SetDataSourceHook(&pelva::AddHistoryPageStrings);
  // Internal pages under the product's scheme in security displays, and
  // restored from its schemes as the platform's.
  url_formatter::SetEmbedderSecurityDisplaySchemeStep(
      &pelva::SecurityDisplayScheme);
  // Display and restore are separate steps, so a change to the product's schemes has to be
  // considered in both.
  sessions::SessionNavigationDriver::SetEmbedderSanitizeStep(
      &pelva::SanitizeSessionNavigationEntry);
  // Translation's endpoint feature, https-only script switch, adaptation
  // script and language-list gate.
  translate::InstallPelvaTranslateSteps();
  // The profile's switches over the address bar's suggestion passes.
  InstallPelvaAutocompleteGates();
  // The avatar button's menus only offer to close windows.
  ProfileMenuViewBase::SetMenuFactory(&CreatePelvaProfileMenu);
  // The system's tab strip in every window: its controllers, container,
  // tabs and drags, and its rule on clicks of the mute indicator.
  TabStripRegionView::SetTabStripBuilder(&BuildPelvaTabStrip);
  // Drags have a factory of their own: the strip builder above does not replace the controller
  // that runs while a tab is being dragged.
  TabDragController::SetFactory(&PelvaTabDragController::Create);
  // A hook that answers a question and builds nothing: the platform's tab asks it and keeps its
  // own indicator code.
  Tab::SetMuteIndicatorNotClickableHook(&IsMuteIndicatorNotClickable);
  // Every location bar's text view is the system's.
  LocationBarView::SetOmniboxViewFactory(&PelvaOmniboxViewViews::Create);
  // Picture-in-picture windows with the system's look and arrow keys.
  VideoOverlayWindowViews::SetFactory(&CreatePelvaVideoOverlayWindow);
  // The obsolete-system warning with a help link and a confirmed opt-out.
  ObsoleteSystemInfoBarDelegate::SetEmbedderCreator(
      &CreateObsoleteSystemWarning);
  // The extensions menu's items, entries and main page in the system's look.
  ExtensionMenuItemView::SetFactory(&CreatePelvaExtensionMenuItemView);
  // Items, entries and the main page are made through three separate factories. Leaving one out
  // would mix the platform's view with the product's in the same menu.
  ExtensionsMenuEntryView::SetFactory(&CreatePelvaExtensionsMenuEntryView);
  ExtensionsMenuMainPageView::SetFactory(
      &CreatePelvaExtensionsMenuMainPageView);
  // Other devices' long tab lists end with a way to all their synced tabs.
  RecentTabsSubMenuModel::SetFactory(&CreatePelvaRecentTabsSubMenuModel);
  // Saved tab groups on the bookmark bar in the system's look.
  SavedTabGroupBar::SetButtonFactory(&CreatePelvaSavedTabGroupButton);
}
