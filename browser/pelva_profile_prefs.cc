/*
 * Fills a profile's preference registry with the system's own keys and their defaults, and
 * replaces the defaults of some platform keys. The code keeps no state: everything goes into the
 * registry passed in, and values from the profile's file are later laid over these defaults. The
 * main routine hands parts of the work to the override helper, the sync and new-tab background
 * components and the feature routine, while the clear-data keys are registered by a separate call.
 * Order matters, since a default can be replaced only once its key exists, and the unit test pins
 * the relative position of several keys.
 */
#include "browser/pelva_profile_prefs.h"

#include "base/feature_list.h"
#include "base/values.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/pelva_search/common/features.h"
#include "components/pelva_sync/pelva_sync_prefs.h"
#include "components/pref_registry/pref_registry_syncable.h"

namespace {

// What "session.restore_on_startup" holds to restore the last session.
constexpr int kRestoreOnStartupLastSession = 1;
// "net.network_prediction_options": no network prediction.
constexpr int kNetworkPredictionNever = 2;
// Integer defaults named for use below. PelvaProfilePrefsTest repeats the values 1, 31 and -1 as
// literals, so a change here needs the same change there.
constexpr int kDefaultTabHoverMode = 1;
constexpr int kDefaultSearchVersion = 31;
constexpr int kAIModeSettingsDisabled = -1;

// Changes the default layer and registers no key, so a value the user has stored still wins. Each
// new value must have the type the platform registered: an integer key takes an integer, a switch
// takes a boolean.
void RegisterFirstPlatformDefaultOverrides(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->SetDefaultPrefValue(prefs::kRestoreOnStartup,
                                base::Value(kRestoreOnStartupLastSession));
  registry->SetDefaultPrefValue(prefs::kPromptForDownload, base::Value(true));
  registry->SetDefaultPrefValue(prefs::kOfferTranslateEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(prefs::kAlternateErrorPagesEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(
      prefs::kSafeBrowsingExtendedReportingOptInAllowed, base::Value(false));
  registry->SetDefaultPrefValue(prefs::kSafeBrowsingScoutReportingEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(prefs::kSafeBrowsingDeepScanningEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(prefs::kSideSearchEnabled, base::Value(false));
  registry->SetDefaultPrefValue(prefs::kSearchSuggestEnabled,
                                base::Value(false));
  // A profile with no stored choice reads 2. One that stored 0 goes on reading 0, also after the
  // start-up migration, as the persistence test checks.
  registry->SetDefaultPrefValue(prefs::kNetworkPredictionOptions,
                                base::Value(kNetworkPredictionNever));
  registry->SetDefaultPrefValue(prefs::kHideWebStoreIcon, base::Value(true));
  registry->SetDefaultPrefValue(prefs::kScrollToTextFragmentEnabled,
                                base::Value(false));
}

}  // namespace

// Kept apart from the main routine because these keys are declared earlier, in the middle of the
// platform's own routine. All ten start off.
void RegisterPelvaClearDataPrefs(user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(kClearBrowsingHistoryOnExit, false);
  registry->RegisterBooleanPref(kClearDownloadHistoryOnExit, false);
  registry->RegisterBooleanPref(kClearCacheOnExit, false);
  registry->RegisterBooleanPref(kClearCookiesOnExit, false);
  registry->RegisterBooleanPref(kClearPasswordsOnExit, false);
  registry->RegisterBooleanPref(kClearFormDataOnExit, false);
  registry->RegisterBooleanPref(kClearHostedAppsDataOnExit, false);
  registry->RegisterBooleanPref(kClearSiteSettingsOnExit, false);
  // Kivren data has two switches here, this one and the on-exit one below. The unit test expects
  // the on-exit key after kClearSiteSettingsOnExit and before the managed Palisar URL lists.
  registry->RegisterBooleanPref(kClearKivrenData, false);
  registry->RegisterBooleanPref(kClearKivrenDataOnExit, false);
}

// Runs after the platform's registrations. A key may be registered once per registry, so a new key
// must not repeat one from the platform or from the routines called here. The counters come first,
// which the order test relies on when it compares kAdsBlocked with the platform's and the sync
// keys.
void RegisterPelvaProfilePrefs(user_prefs::PrefRegistrySyncable* registry) {
  // Palisar statistics.
  registry->RegisterUint64Pref(kAdsBlocked, 0);
  // base::Value has no 64-bit integer, so these counters are held as decimal text: the default 0
  // is the string "0", and 1234567890123 is written to the file as "1234567890123". Read and write
  // them with GetUint64 and SetUint64, as GetInteger expects a different type.
  registry->RegisterUint64Pref(kTrackersBlocked, 0);
  registry->RegisterUint64Pref(kJavascriptBlocked, 0);
  registry->RegisterUint64Pref(kHttpsUpgrades, 0);
  registry->RegisterUint64Pref(kFingerprintingBlocked, 0);
  registry->RegisterUint64Pref(kBandwidthSavedBytes, 0);

  // Browser window.
  registry->RegisterBooleanPref(kPelvaAutofillPrivateWindows, true);
  registry->RegisterBooleanPref(kShowBookmarksButton, true);
  registry->RegisterBooleanPref(kLocationBarIsWide, false);
  registry->RegisterBooleanPref(kMRUCyclingEnabled, false);
  registry->RegisterBooleanPref(kTabsMuteIndicatorNotClickable, false);

  // Current sync keys go in here, after the counters; those kept for the migration are registered
  // separately further down.
  pelva_sync::RegisterPelvaSyncProfilePrefs(registry);

  // Widevine, the Palisar defaults and GCM.
  registry->RegisterBooleanPref(kAskWidevineInstall, true);
  registry->RegisterBooleanPref(kNoScriptControlType, false);
  registry->RegisterBooleanPref(kAdControlType, true);
  registry->RegisterBooleanPref(kPalisarAdvancedViewEnabled, false);
  registry->RegisterBooleanPref(kPalisarStatsBadgeVisible, true);
  registry->RegisterBooleanPref(kGoogleLoginControlType, true);
  registry->RegisterBooleanPref(kFBEmbedControlType, true);
  registry->RegisterBooleanPref(kTwitterEmbedControlType, true);
  // Starts off, unlike the two embed switches above it.
  registry->RegisterBooleanPref(kLinkedInEmbedControlType, false);
  registry->RegisterBooleanPref(kPelvaGCMChannelStatus, false);
  // The platform does not register its own key; the migration reads it.
  registry->RegisterBooleanPref(kGCMChannelStatus, false);

  // Needs the platform's keys to be present already, but none of the keys registered above.
  RegisterFirstPlatformDefaultOverrides(registry);

  // Import dialog and the new tab page.
  registry->RegisterBooleanPref(kImportDialogExtensions, true);
  registry->RegisterBooleanPref(kImportDialogPayments, true);
  registry->RegisterBooleanPref(kNewTabPageShowTopSites, true);
  registry->RegisterBooleanPref(kNewTabPageShowClock, false);
  registry->RegisterStringPref(kNewTabPageClockFormat, "");
  registry->RegisterBooleanPref(kNewTabPageShowStats, true);
  registry->RegisterIntegerPref(kNewTabPageShowsOptions, 0);
  registry->RegisterBooleanPref(kPelvaPrivateWindowDisclaimerDismissed, false);
  // Adds the background dictionary, whose default has the three entries "type", "random" and
  // "selected_value", and an empty list of custom images.
  ntp_background_images::NTPBackgroundPrefs::RegisterPref(registry);

  // Decided once, for the life of this registry.
  if (base::FeatureList::IsEnabled(
          pelva_search::features::kPelvaSearchDefaultAPIFeature)) {
    // With the feature off these two keys do not exist at all and FindPreference returns null for
    // them. Code that reads them has to check the same feature first. Because the choice is made
    // during registration, switching the feature later does not add or remove them.
    registry->RegisterListPref(kDailyAsked);
    registry->RegisterIntegerPref(kTotalAsked, 0);
  }

  // Search and omnibox, passwords and payments.
  registry->RegisterBooleanPref(kShowNTPSearchBox, true);
  registry->RegisterBooleanPref(kPromptEnableSearchSuggestions, true);
  registry->RegisterBooleanPref(kOtherSearchEnginesEnabled, false);
  registry->RegisterBooleanPref(kAutocompleteEnabled, true);
  registry->RegisterBooleanPref(kHistorySuggestionsEnabled, true);
  registry->RegisterBooleanPref(kBookmarkSuggestionsEnabled, true);
  // Platform defaults are also replaced in this routine, next to related keys of the system. The
  // same rules hold as in the helper: the key must exist and the type must match.
  registry->SetDefaultPrefValue(prefs::kPasswordsPrefWithNewLabelUsed,
                                base::Value(true));
  // The platform marks this key as syncable, and replacing its default leaves that flag in place.
  registry->SetDefaultPrefValue(prefs::kPasswordLeakDetectionEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(prefs::kSyncPayments, base::Value(false));
  // A default is not written to the file, so a profile without a stored version follows the
  // constant when it is raised. A profile that has stored, say, 30 keeps reading 30.
  registry->RegisterIntegerPref(kPelvaDefaultSearchVersion,
                                kDefaultSearchVersion);
  // The persistence test stores false here and takes a return to true as proof that defaults were
  // used; changing this default would make that check fail.
  registry->RegisterBooleanPref(kDeAmpPrefEnabled, true);
  registry->RegisterBooleanPref(kDebounceEnabled, true);
  registry->SetDefaultPrefValue(prefs::kNtpCustomLinksVisible,
                                base::Value(false));

  // Windows and tabs, bookmarks, media router.
  registry->RegisterBooleanPref(kEnableWindowClosingConfirm, true);
  registry->RegisterBooleanPref(kEnableClosingLastTab, true);
  registry->RegisterBooleanPref(kShowFullscreenReminder, true);
  registry->RegisterIntegerPref(kTabHoverMode, kDefaultTabHoverMode);
  registry->RegisterBooleanPref(kSharedPinnedTab, true);
  registry->SetDefaultPrefValue(prefs::kBookmarksSidePanelViewType,
                                base::Value(0));
  // The platform's switch and the system's on-restart switch below both start off, so a new
  // profile begins with the two in agreement.
  registry->SetDefaultPrefValue(prefs::kEnableMediaRouter, base::Value(false));
  registry->RegisterBooleanPref(kEnableMediaRouterOnRestart, false);
  // The key holds an integer, so the default is -1 and not the boolean false.
  registry->SetDefaultPrefValue(prefs::kAIModeSettings,
                                base::Value(kAIModeSettingsDisabled));
  registry->SetDefaultPrefValue(prefs::kSplitViewDragAndDropEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(prefs::kWebRtcEventLogCollectionAllowed,
                                base::Value(false));
  registry->SetDefaultPrefValue(prefs::kWebRtcTextLogCollectionAllowed,
                                base::Value(false));
  registry->RegisterBooleanPref(kReduceLanguageEnabled, true);

  // New-tab-page widgets and private-window search, then keys kept for the
  // start-up migration.
  registry->RegisterBooleanPref(kNewTabPageShowRewards, true);
  registry->RegisterBooleanPref(kNewTabPageShowTogether, false);
  registry->RegisterBooleanPref(kNewTabPageHideAllWidgets, false);
  registry->RegisterBooleanPref(kUseAlternatePrivateSearchEngine, false);
  registry->RegisterBooleanPref(kShowAlternatePrivateSearchEngineToggle, false);
  // From here on come mostly keys of older profiles. PrefService can read or clear an entry only
  // while its key is registered, and it ignores a stored value whose type differs from the
  // registered one. Removing a line, or changing its type, would hide the old entry from the
  // migration.
  registry->RegisterIntegerPref(kDefaultBrowserLaunchingCount, 0);
  registry->RegisterBooleanPref(kHasSeenWelcomePage, false);
  registry->RegisterBooleanPref(kHasSeenPelvaWelcomePage, false);
  registry->RegisterBooleanPref(kOtherBookmarksMigrated, false);
  registry->RegisterIntegerPref(kPelvaSearchVisitCount, 0);
  registry->RegisterStringPref(kFTXAccessToken, "");
  registry->RegisterStringPref(kFTXOauthHost, "");
  registry->RegisterBooleanPref(kFTXNewTabPageShowFTX, false);
  registry->RegisterBooleanPref(kCryptoDotComNewTabPageShowCryptoDotCom, false);
  registry->RegisterBooleanPref(kCryptoDotComHasBoughtCrypto, false);
  registry->RegisterBooleanPref(kCryptoDotComHasInteracted, false);
  registry->RegisterStringPref(kGeminiAccessToken, "");
  registry->RegisterStringPref(kGeminiRefreshToken, "");
  registry->RegisterBooleanPref(kNewTabPageShowGemini, false);
  registry->RegisterStringPref(kBinanceAccessToken, "");
  registry->RegisterStringPref(kBinanceRefreshToken, "");
  registry->RegisterBooleanPref(kNewTabPageShowBinance, false);
  registry->RegisterBooleanPref(kPelvaSuggestedSiteSuggestionsEnabled, false);
  registry->RegisterIntegerPref(kCountToBrandedWallpaper, 0);
  registry->RegisterBooleanPref(kBrandedWallpaperNotificationDismissed, false);
  registry->RegisterBooleanPref(kNewTabPageShowBrandedBackgroundImage, true);
  // An integer option, not a switch, that starts at 1; the defaults test expects that number.
  registry->RegisterIntegerPref(kNewTabPageSuperReferralThemesOption, 1);

  // Must stay ahead of kHangoutsEnabled: the order test expects the sync migration keys before it.
  pelva_sync::RegisterPelvaSyncPrefsForMigration(registry);

  registry->RegisterBooleanPref(kHangoutsEnabled, false);
  registry->RegisterBooleanPref(kAlwaysShowBookmarkBarOnNTP, true);

  // Called between kAlwaysShowBookmarkBarOnNTP and kTranslateMigratedFromExtension. The order test
  // checks both sides, with kPlaylistEnabled after the former and the localhost default before the
  // latter.
  RegisterPelvaFeatureProfilePrefs(registry);

  // These three keys must stay next to each other. The order test expects kShowAllBookmarksButton
  // exactly two places after this one, so a new key cannot go between them.
  registry->RegisterBooleanPref(kTranslateMigratedFromExtension, false);
  registry->RegisterIntegerPref(kRequestOTRActionOption, 0);
  registry->RegisterBooleanPref(kShowAllBookmarksButton, true);

  // Starts false, so a profile without the mark counts as not yet migrated. Placed after the three
  // keys above, it leaves their spacing unchanged.
  registry->RegisterBooleanPref(kNetworkPredictionOptionsMigrated, false);
}

// Registers new keys and replaces no platform default, so nothing in it depends on a platform key.
// Lists and dictionaries are registered without a value and start empty.
void RegisterPelvaFeatureProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  // Playlist.
  registry->RegisterBooleanPref(kPlaylistEnabled, true);
  registry->RegisterDictionaryPref(kPlaylistLists);
  // A base::Value::Dict is sorted by key and cannot remember an arbitrary sequence, so the order
  // of the playlists needs a list of its own beside the dictionary.
  registry->RegisterListPref(kPlaylistListsOrder);
  registry->RegisterDictionaryPref(kPlaylistItems);
  registry->RegisterBooleanPref(kPlaylistCache, true);
  registry->RegisterStringPref(kPlaylistDefaultSaveTargetListId, "");

  // Reader mode.
  registry->RegisterBooleanPref(kLumovexEnabled, false);
  registry->RegisterBooleanPref(kLumovexEverEnabled, false);
  // A list despite its name, so it is read with GetList; the prompt count below is a plain
  // integer.
  registry->RegisterListPref(kLumovexToggleCount);
  registry->RegisterIntegerPref(kLumovexPromptCount, 0);
  registry->RegisterIntegerPref(kLumovexTheme, 0);
  registry->RegisterIntegerPref(kLumovexFontSize, 0);
  registry->RegisterIntegerPref(kLumovexFontFamily, 0);
  registry->RegisterIntegerPref(kLumovexColumnWidth, 0);
  registry->RegisterStringPref(kLumovexTtsVoice, "");
  registry->RegisterIntegerPref(kLumovexTtsSpeed, 0);
  // Three plain keys stand for one content-settings type: exceptions, partitioned exceptions and,
  // below, the default setting. The localhost-access type at the end of this routine follows the
  // same pattern.
  registry->RegisterDictionaryPref(kLumovexContentSettingsExceptions);
  registry->RegisterDictionaryPref(
      kLumovexContentSettingsPartitionedExceptions);
  registry->RegisterIntegerPref(kLumovexDefaultContentSetting, 0);

  // Location bar and page tools.
  registry->RegisterBooleanPref(kWebTorrentEnabled, true);
  registry->RegisterBooleanPref(kWaybackMachineEnabled, true);
  registry->RegisterBooleanPref(kCommanderSuggestionsEnabled, true);

  // Sidebar and side panel.
  registry->RegisterListPref(kSidebarItems);
  registry->RegisterListPref(kSidebarHiddenBuiltInItems);
  registry->RegisterBooleanPref(kSidebarKivrenPanelOneShotShot, false);
  registry->RegisterIntegerPref(kSidebarShowOption, 0);
  registry->RegisterIntegerPref(kSidebarItemAddedFeedbackBubbleShowCount, 0);
  registry->RegisterIntegerPref(kSidebarLastUsedBuiltInItemType, 0);
  registry->RegisterBooleanPref(kSidebarSettingChangeInitialU7KReported, false);
  registry->RegisterBooleanPref(kSidebarAlignmentChangedForVerticalTabs, false);
  registry->RegisterBooleanPref(kShowSidePanelButton, true);
  // The defaults test repeats this width, and the 220 of the expanded vertical tabs, as literals.
  registry->RegisterIntegerPref(kSidePanelWidth, 320);

  // Vertical tabs.
  registry->RegisterBooleanPref(kVerticalTabsEnabled, false);
  registry->RegisterBooleanPref(kVerticalTabsCollapsed, false);
  registry->RegisterBooleanPref(kVerticalTabsShowTitleOnWindow, false);
  // On by default although vertical tabs themselves are off, so a profile that turns them on
  // starts with floating enabled.
  registry->RegisterBooleanPref(kVerticalTabsFloatingEnabled, true);
  registry->RegisterIntegerPref(kVerticalTabsExpandedWidth, 220);
  registry->RegisterBooleanPref(kVerticalTabsOnRight, false);
  registry->RegisterBooleanPref(kVerticalTabsShowScrollbar, false);

  // Web discovery, rewards, wallet and search conversion.
  registry->RegisterBooleanPref(kWebDiscoveryEnabled, false);
  registry->RegisterDictionaryPref(kWebDiscoveryCTAState);
  registry->RegisterBooleanPref(kDontAskEnableWebDiscovery, false);
  registry->RegisterDictionaryPref(kPelvaWallet);
  registry->RegisterDictionaryPref(kPelvaRewards);
  // The show and hide switches have opposite defaults, true and false, so they agree in a new
  // profile.
  registry->RegisterBooleanPref(kShowPelvaRewardsButton, true);
  registry->RegisterBooleanPref(kHidePelvaRewardsButton, false);
  registry->RegisterDictionaryPref(kPelvaSearchConversion);

  // Usage counters and suggestions.
  registry->RegisterListPref(kWeeklyStorageSearchCount);
  registry->RegisterListPref(kSearchU7KDefaultSwitch);
  registry->RegisterDictionaryPref(kRequestOTRU7K);
  registry->RegisterListPref(kDailySavingPredictionsBytes);
  registry->RegisterBooleanPref(kTopSiteSuggestionsEnabled, true);

  // Palisar usage counters.
  registry->RegisterBooleanPref(kPalisarU7KFirstReportedV2, false);
  // The revision and the six domain counts, three for ads and three for fp, are ordinary 32-bit
  // integers starting at 0, unlike the text-backed 64-bit counters of the main routine.
  registry->RegisterIntegerPref(kPalisarU7KFirstReportedRevision, 0);
  registry->RegisterIntegerPref(kPalisarU7KAdsStrictDomainCount, 0);
  registry->RegisterIntegerPref(kPalisarU7KAdsStandardDomainCount, 0);
  registry->RegisterIntegerPref(kPalisarU7KAdsAllowDomainCount, 0);
  registry->RegisterIntegerPref(kPalisarU7KFpStrictDomainCount, 0);
  registry->RegisterIntegerPref(kPalisarU7KFpStandardDomainCount, 0);
  registry->RegisterIntegerPref(kPalisarU7KFpAllowDomainCount, 0);

  // Localhost-access content settings.
  registry->RegisterDictionaryPref(kLocalhostAccessContentSettingsExceptions);
  registry->RegisterDictionaryPref(
      kLocalhostAccessContentSettingsPartitionedExceptions);
  // Last key of this routine; the order test uses it as the boundary before
  // kTranslateMigratedFromExtension.
  registry->RegisterIntegerPref(kLocalhostAccessDefaultContentSetting, 0);
}
