/*
 * Registers the preference keys of local state and of profiles, and runs the migrations of stored
 * values, with the embedder taking part through one process-wide delegate. The public routines mix
 * the platform's own registrations with calls on Delegate(), and the place of each call decides
 * where the embedder's keys land in the registry. Registration has to come before migration, since
 * a PrefService knows only the keys that its registry declares. The delegate is looked up at each
 * step, so installing or removing one affects only later calls.
 */
#include "chrome/browser/prefs/browser_prefs.h"

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/autofill/core/common/autofill_prefs.h"
#include "components/country_codes/country_codes.h"
#include "components/content_settings/core/browser/content_settings_policy_provider.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/ntp_tiles/most_visited_sites.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/sessions/core/session_id_generator.h"
#include "components/prefs/pref_service.h"
#include "components/proxy_config/pref_proxy_config_tracker_impl.h"

namespace chrome {
namespace {

using user_prefs::PrefRegistrySyncable;

// Not owned. Null stands for no embedder, in which case Delegate() falls back to a do-nothing
// object, so its callers need no null check.
BrowserPrefsDelegate* g_delegate = nullptr;

// Every step is a no-op without an embedder.
BrowserPrefsDelegate& Delegate() {
  // Made on the first call and never destroyed, so the reference returned stays valid until the
  // process ends.
  static base::NoDestructor<BrowserPrefsDelegate> no_embedder;
  return g_delegate ? *g_delegate : *no_embedder;
}

// The browsing-data keys of the platform. Only the embedder's additions are
// stood in.
void RegisterBrowsingDataPrefs(PrefRegistrySyncable* registry) {
  // RegisterProfilePrefs calls this step first, which puts the embedder's browsing-data keys at
  // the very start of the registry; the unit test expects index 0.
  Delegate().RegisterBrowsingDataPrefs(registry);
}

// The sync device keys, which the embedder extends.
void RegisterSyncDevicePrefs(PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(prefs::kSyncLocalDataOutOfSync, false);
  Delegate().RegisterSyncDevicePrefs(registry);
}

// The platform keys whose defaults the embedder changes, or that its
// migrations read and write, with the platform's own defaults and flags.
void RegisterPlatformProfilePrefs(PrefRegistrySyncable* registry) {
  // Passed for the keys to be marked as syncable; a key without it gets the registry's default
  // flags. Adding or dropping it changes whether a user's choice can travel between devices, not
  // the default value.
  constexpr uint32_t kSyncable = PrefRegistrySyncable::SYNCABLE_PREF;
  // 5: open the new tab page.
  registry->RegisterIntegerPref(prefs::kRestoreOnStartup, 5, kSyncable);
  registry->RegisterBooleanPref(prefs::kPromptForDownload, false, kSyncable);
  registry->RegisterBooleanPref(prefs::kAllowDeletingBrowserHistory, true);
  registry->RegisterBooleanPref(prefs::kOfferTranslateEnabled, true, kSyncable);
  registry->RegisterStringPref(prefs::kAcceptLanguages, "en-US,en");
  registry->RegisterBooleanPref(prefs::kAlternateErrorPagesEnabled, true,
                                kSyncable);
  registry->RegisterBooleanPref(
      prefs::kSafeBrowsingExtendedReportingOptInAllowed, true);
  registry->RegisterBooleanPref(prefs::kSafeBrowsingScoutReportingEnabled,
                                true);
  registry->RegisterBooleanPref(prefs::kSafeBrowsingDeepScanningEnabled, true);
  registry->RegisterBooleanPref(prefs::kSideSearchEnabled, true);
  // The default marks a country not yet recorded, so a profile with no stored value isn't mistaken
  // for one with a known country.
  registry->RegisterIntegerPref(country_codes::kCountryIDAtInstall,
                                country_codes::kCountryIDUnknown);
  registry->RegisterBooleanPref(prefs::kSearchSuggestEnabled, true, kSyncable);
  // 1: predict on all networks.
  registry->RegisterIntegerPref(prefs::kNetworkPredictionOptions, 1, kSyncable);
  registry->RegisterBooleanPref(prefs::kHideWebStoreIcon, false, kSyncable);
  registry->RegisterBooleanPref(prefs::kScrollToTextFragmentEnabled, true);
  registry->RegisterBooleanPref(prefs::kPasswordsPrefWithNewLabelUsed, false);
  registry->RegisterBooleanPref(prefs::kPasswordLeakDetectionEnabled, true,
                                kSyncable);
  registry->RegisterBooleanPref(prefs::kSyncPayments, true);
  registry->RegisterBooleanPref(prefs::kNtpCustomLinksVisible, true, kSyncable);
  registry->RegisterBooleanPref(prefs::kNtpShortcutsVisible, true, kSyncable);
  registry->RegisterStringPref(prefs::kHomePage, "");
  registry->RegisterBooleanPref(prefs::kHomePageIsNewTabPage, true);
  registry->RegisterDictionaryPref(prefs::kNtpCustomBackgroundDict);
  registry->RegisterIntegerPref(prefs::kBookmarksSidePanelViewType, 1);
  registry->RegisterBooleanPref(prefs::kHttpsOnlyModeEnabled, false);
  registry->RegisterBooleanPref(prefs::kHttpsUpgradesEnabled, true);
  registry->RegisterBooleanPref(prefs::kPrivacySandboxFirstPartySetsEnabled,
                                true);
  registry->RegisterBooleanPref(prefs::kEnableMediaRouter, true);
  registry->RegisterIntegerPref(prefs::kAIModeSettings, 0);
  registry->RegisterBooleanPref(prefs::kSplitViewDragAndDropEnabled, true);
  registry->RegisterBooleanPref(prefs::kWebRtcEventLogCollectionAllowed, true);
  registry->RegisterBooleanPref(prefs::kWebRtcTextLogCollectionAllowed, true);
  registry->RegisterBooleanPref(prefs::kVerticalTabsEnabled, false);
  registry->RegisterBooleanPref(prefs::kShowBookmarkBar, false, kSyncable);
  registry->RegisterIntegerPref(prefs::kBookmarkBarVisibilityState, 1,
                                kSyncable);
  registry->RegisterBooleanPref(prefs::kSidePanelHorizontalAlignment, false);
  registry->RegisterBooleanPref(prefs::kSigninAllowed, true);
  registry->RegisterBooleanPref(prefs::kSigninAllowedOnNextStartup, true);
  registry->RegisterBooleanPref(prefs::kEditBookmarksEnabled, true);
  // ProfileResetter clears this key to reset the default search engine. Clearing removes the
  // user's value, so a default the embedder sets for this key would show through again.
  registry->RegisterDictionaryPref(prefs::kDefaultSearchProviderData);
  registry->RegisterBooleanPref(autofill::prefs::kAutofillProfileEnabled, true);
  registry->RegisterBooleanPref(autofill::prefs::kAutofillCreditCardEnabled,
                                true);
}

}  // namespace

void SetBrowserPrefsDelegate(BrowserPrefsDelegate* delegate) {
  g_delegate = delegate;
}

void RegisterLocalState(PrefRegistrySimple* registry) {
  // The unit test compares the whole list of local-state keys in order, so adding, removing or
  // moving one here means changing the list there too.
  registry->RegisterBooleanPref(prefs::kConfirmToQuitEnabled, true);
  registry->RegisterBooleanPref(prefs::kMetricsReportingEnabled, false);
  registry->RegisterStringPref(prefs::kProfileLastUsed, std::string());
  registry->RegisterBooleanPref(prefs::kBrowserAddPersonEnabled, true);
  registry->RegisterBooleanPref(prefs::kBrowserGuestModeEnabled, true);
  registry->RegisterBooleanPref(prefs::kSuppressUnsupportedOSWarning, false);
  registry->RegisterBooleanPref(prefs::kWasRestarted, false);
  registry->RegisterBooleanPref(prefs::kHoverCardImagesEnabled, true);
  SessionIdGenerator::RegisterPrefs(registry);
  Delegate().RegisterLocalState(registry);
}

void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry) {
  // Three of the calls below reach the delegate: this one, RegisterSyncDevicePrefs and the final
  // one. Registering a key twice is an error in the registry, so a key must belong to exactly one
  // of these steps.
  RegisterBrowsingDataPrefs(registry);
  // Every registered content-settings type's exception and default keys,
  // then the policy provider's managed lists.
  HostContentSettingsMap::RegisterProfilePrefs(registry);
  content_settings::PolicyProvider::RegisterProfilePrefs(registry);
  content_settings::CookieSettings::RegisterProfilePrefs(registry);
  RegisterSyncDevicePrefs(registry);
  RegisterPlatformProfilePrefs(registry);
  Profile::RegisterProfilePrefs(registry);
  PrefProxyConfigTrackerImpl::RegisterProfilePrefs(registry);
  ntp_tiles::MostVisitedSites::RegisterProfilePrefs(registry);
  // Must stay last: a default can be overridden only for a key already registered, and the unit
  // test expects the embedder's key at the end.
  Delegate().RegisterProfilePrefs(registry);
}

void RegisterProfilePrefsForServices(
    user_prefs::PrefRegistrySyncable* registry) {
  // The embedder's service keys go in before those of the keyed-service factories that the
  // dependency manager visits.
  Delegate().RegisterProfilePrefsForServices(registry);
  BrowserContextDependencyManager::GetInstance()
      ->RegisterProfilePrefsForServices(registry);
}

void MigrateObsoleteLocalStatePrefs(PrefService* local_state) {
  // None of the platform's obsolete local-state keys is stood in.
  Delegate().MigrateObsoleteLocalStatePrefs(local_state);
}

void MigrateObsoleteProfilePrefs(PrefService* profile_prefs,
                                 const base::FilePath& profile_path) {
  // Comes ahead of the platform's migration, so that the embedder can still read an old value
  // which that migration might move or clear.
  Delegate().MigrateObsoleteProfilePrefsBeforePlatform(profile_prefs);
  // None of the platform's obsolete profile keys is stood in.
  Delegate().MigrateObsoleteProfilePrefsAfterPlatform(profile_prefs);
}

}  // namespace chrome
