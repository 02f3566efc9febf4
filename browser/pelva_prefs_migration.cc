/*
 * Moves values from old preference keys to their current ones and clears keys no longer in use.
 * The profile steps come in two groups, one for each side of the platform's migration, and local
 * state has its own entry point. Steps that carry a value over read the old key before clearing
 * it, so their order matters inside a function and between a function and the key lists. The steps
 * share no state beyond the preference service, and ClearPref() on a key without a stored value
 * changes nothing, so they can run at each start.
 */
#include "browser/pelva_prefs_migration.h"

#include "base/check.h"
#include "browser/search_engines/search_engine_provider_util.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_images_prefs.h"
#include "components/pelva_sync/pelva_sync_prefs.h"
#include "components/prefs/pref_service.h"

namespace {

// Bookmark-bar visibility states.
constexpr int kBookmarkBarShownOnAllTabs = 0;
constexpr int kBookmarkBarShownOnNewTabPage = 1;
constexpr int kBookmarkBarHidden = 2;

// Copies a value that some store holds for `old_key` to `new_key`, then
// clears `old_key` either way.
void CopyThenClear(PrefService* prefs,
                   const char* old_key,
                   const char* new_key) {
  // An unregistered key gives null here, and the CHECK then stops with the key's name in the
  // message.
  const PrefService::Preference* old_pref = prefs->FindPreference(old_key);
  CHECK(old_pref) << old_key;
  // The test is whether the value comes from the default, not whether it equals it. A stored false
  // is therefore copied even where the default is false too, and it replaces a value the new key
  // already holds.
  if (!old_pref->IsDefaultValue()) {
    prefs->Set(new_key, *old_pref->GetValue());
  }
  // Clearing comes last, because GetValue() would return the default once the stored value is
  // gone.
  prefs->ClearPref(old_key);
}

// The keys of removed features, cleared at every start.
constexpr const char* kObsoleteFeatureKeys[] = {
    kPlaylistEnabled,
    kPlaylistLists,
    kPlaylistListsOrder,
    kPlaylistItems,
    kPlaylistCache,
    kPlaylistDefaultSaveTargetListId,
    kLumovexEnabled,
    kLumovexEverEnabled,
    kLumovexToggleCount,
    kLumovexPromptCount,
    kLumovexTheme,
    kLumovexFontSize,
    kLumovexFontFamily,
    kLumovexColumnWidth,
    kLumovexTtsVoice,
    kLumovexTtsSpeed,
    kLumovexContentSettingsExceptions,
    kLumovexContentSettingsPartitionedExceptions,
    kLumovexDefaultContentSetting,
    kWebTorrentEnabled,
    kWaybackMachineEnabled,
    kCommanderSuggestionsEnabled,
    kSidebarItems,
    kSidebarHiddenBuiltInItems,
    kSidebarKivrenPanelOneShotShot,
    kSidebarShowOption,
    kSidebarItemAddedFeedbackBubbleShowCount,
    kSidebarLastUsedBuiltInItemType,
    kSidebarSettingChangeInitialU7KReported,
    kSidebarAlignmentChangedForVerticalTabs,
    kShowSidePanelButton,
    kSidePanelWidth,
    kVerticalTabsEnabled,
    kVerticalTabsCollapsed,
    kVerticalTabsShowTitleOnWindow,
    kVerticalTabsFloatingEnabled,
    kVerticalTabsExpandedWidth,
    kVerticalTabsOnRight,
    kVerticalTabsShowScrollbar,
    kWebDiscoveryEnabled,
    kWebDiscoveryCTAState,
    kDontAskEnableWebDiscovery,
    kPelvaWallet,
    kPelvaRewards,
    kShowPelvaRewardsButton,
    kHidePelvaRewardsButton,
    kPelvaSearchConversion,
    kWeeklyStorageSearchCount,
    kSearchU7KDefaultSwitch,
    kRequestOTRU7K,
    kDailySavingPredictionsBytes,
    kTopSiteSuggestionsEnabled,
    kPalisarU7KFirstReportedV2,
    kPalisarU7KFirstReportedRevision,
    kPalisarU7KAdsStrictDomainCount,
    kPalisarU7KAdsStandardDomainCount,
    kPalisarU7KAdsAllowDomainCount,
    kPalisarU7KFpStrictDomainCount,
    kPalisarU7KFpStandardDomainCount,
    kPalisarU7KFpAllowDomainCount,
    kLocalhostAccessContentSettingsExceptions,
    kLocalhostAccessContentSettingsPartitionedExceptions,
    kLocalhostAccessDefaultContentSetting,
};
// A change to the list must change this number too. The unit test expects the same count from the
// feature registration, which keeps the two sides in step.
static_assert(std::size(kObsoleteFeatureKeys) == 63);

// The former exchange widgets and suggested sites.
constexpr const char* kObsoleteWidgetKeys[] = {
    kFTXAccessToken,
    kFTXOauthHost,
    kFTXNewTabPageShowFTX,
    kCryptoDotComNewTabPageShowCryptoDotCom,
    kCryptoDotComHasBoughtCrypto,
    kCryptoDotComHasInteracted,
    kGeminiAccessToken,
    kGeminiRefreshToken,
    kNewTabPageShowGemini,
    kBinanceAccessToken,
    kBinanceRefreshToken,
    kNewTabPageShowBinance,
    kPelvaSuggestedSiteSuggestionsEnabled,
};

// kPelvaWallet and kPelvaSearchConversion are also in the profile list. The two stores are
// separate, so each has to clear its own copy.
constexpr const char* kObsoleteLocalStateKeys[] = {
    kPlaylistFirstUsageTime,          kPlaylistLastUsageTime,
    kPlaylistUsedSecondDay,           kPlaylistUsageWeeklyStorage,
    kTargetUserForSidebarEnabledTest, kWhatsNewLastVersion,
    kAdBlockCookieListOptInShown,     kPelvaWallet,
    kPelvaSearchConversion,           kPalisarU7KUsage,
};

}  // namespace

void MigrateGcmChannelStatusPref(PrefService* prefs) {
  CopyThenClear(prefs, kGCMChannelStatus, kPelvaGCMChannelStatus);
}

void MigrateWelcomePageSeenPref(PrefService* prefs) {
  CopyThenClear(prefs, kHasSeenWelcomePage, kHasSeenPelvaWelcomePage);
}

void MigrateBookmarkBarVisibilityPref(PrefService* prefs) {
  // Without a stored old choice the visibility state is left alone. This is also what ends the
  // migration: after the clear below, later starts return here and do not overwrite a state chosen
  // since.
  if (prefs->FindPreference(kAlwaysShowBookmarkBarOnNTP)->IsDefaultValue()) {
    return;
  }
  // The all-tabs switch wins over the new-tab one. Stored as (all tabs, new tab page), true with
  // either value gives 0, false and true give 1, and false twice gives 2.
  int state = kBookmarkBarHidden;
  if (prefs->GetBoolean(prefs::kShowBookmarkBar)) {
    state = kBookmarkBarShownOnAllTabs;
  } else if (prefs->GetBoolean(kAlwaysShowBookmarkBarOnNTP)) {
    state = kBookmarkBarShownOnNewTabPage;
  }
  prefs->SetInteger(prefs::kBookmarkBarVisibilityState, state);
  prefs->ClearPref(kAlwaysShowBookmarkBarOnNTP);
}

void MigrateObsoleteFeaturePrefs(PrefService* prefs) {
  // Must stay ahead of the loop, which clears this same old key. The unqualified name is the old
  // key and prefs::kVerticalTabsEnabled is the platform's. Only true is carried over, so an old
  // false does not switch off what the platform's key already holds.
  if (prefs->GetBoolean(kVerticalTabsEnabled)) {
    prefs->SetBoolean(prefs::kVerticalTabsEnabled, true);
  }
  for (const char* key : kObsoleteFeatureKeys) {
    prefs->ClearPref(key);
  }
}

void MigrateNetworkPredictionOptionsPref(PrefService* prefs) {
  // Unlike the obsolete keys, this one stays in use, so a stored value does not show whether it is
  // old or newly chosen. The marker tells them apart: the first run clears a stored 0 and sets the
  // marker, and a 0 stored later is kept.
  if (prefs->GetBoolean(kNetworkPredictionOptionsMigrated)) {
    return;
  }
  prefs->ClearPref(prefs::kNetworkPredictionOptions);
  prefs->SetBoolean(kNetworkPredictionOptionsMigrated, true);
}

void MigratePelvaProfilePrefsBeforePlatform(PrefService* prefs) {
  MigrateGcmChannelStatusPref(prefs);
  MigrateWelcomePageSeenPref(prefs);
}

void MigratePelvaProfilePrefsAfterPlatform(PrefService* prefs) {
  pelva_sync::ClearObsoleteSyncPrefs(prefs);
  ntp_background_images::MigrateNewTabPageShowTopSitesPref(prefs);
  MigrateAlternatePrivateSearchEnginePrefs(prefs);

  prefs->ClearPref(kDefaultBrowserLaunchingCount);
  prefs->ClearPref(kPelvaSearchVisitCount);
  // Clearing the user's network-prediction choice at every start would undo
  // it at the next launch; it is reset once per profile instead.
  MigrateNetworkPredictionOptionsPref(prefs);
  prefs->ClearPref(kTranslateMigratedFromExtension);

  ntp_background_images::MigrateNewTabPageCustomBackgroundPref(prefs);
  for (const char* key : kObsoleteWidgetKeys) {
    prefs->ClearPref(key);
  }
  ntp_background_images::MigrateObsoleteNewTabPageProfilePrefs(prefs);
  prefs->ClearPref(kHangoutsEnabled);
  MigrateObsoleteFeaturePrefs(prefs);
  // Runs after the feature keys have been cleared, so kAlwaysShowBookmarkBarOnNTP must not be
  // added to kObsoleteFeatureKeys: the choice would be gone before it is read here.
  MigrateBookmarkBarVisibilityPref(prefs);
}

void ClearObsoleteLocalStatePrefs(PrefService* local_state) {
  for (const char* key : kObsoleteLocalStateKeys) {
    local_state->ClearPref(key);
  }
}

void MigratePelvaLocalStatePrefs(PrefService* local_state) {
  // Clearing, unlike storing a value, lets the registered default apply again.
  local_state->ClearPref(kDefaultBrowserPromptEnabled);
  ntp_background_images::MigrateObsoleteNewTabPageLocalStatePrefs(local_state);
  ClearObsoleteLocalStatePrefs(local_state);
}
