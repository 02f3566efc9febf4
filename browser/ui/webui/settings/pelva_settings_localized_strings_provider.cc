/*
 * Fills the settings page's data source with what the system's sections look up by name:
 * translated texts, help links, resource files and flags. AddPelvaSettingsStrings is the way in:
 * it adds the main string table and the texts that need a link, calls the two Add helpers for
 * resources and flags, and ends with the cookie table. The values are worked out once, while the
 * source is filled, so a preference changed later does not alter what the page already received.
 * The names are a contract with the page's scripts, and renaming one here means renaming it there.
 */
#include "browser/ui/webui/settings/pelva_settings_localized_strings_provider.h"

#include <string>

#include "app/pelva_help_center.h"
#include "base/command_line.h"
#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/gcm_driver/gcm_channel_status.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/webui/history/pelva_history_strings.h"
#include "chrome/browser/browser_process.h"
#include "chrome/browser/media/router/media_router_feature.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/de_amp/common/features.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/sync/base/command_line_switches.h"
#include "extensions/common/extension_urls.h"
#include "net/base/url_util.h"
#include "third_party/blink/public/common/features.h"
#include "ui/base/l10n/l10n_util.h"
#include "url/gurl.h"

namespace settings {

namespace {

// Each row pairs the name the page asks for with the id of a message that is used as it stands,
// with nothing filled in. Texts that hold a "$1" for a link are therefore added one by one in
// AddPelvaSettingsStrings. The ids do not follow the order of the rows: "importExtensions" has
// 58847 and the row after it 58800, so the id of a new row cannot be worked out from its
// neighbours.
constexpr webui::LocalizedString kLocalizedStrings[] = {
    {"importExtensions", 58847},
    {"importPayments", 58800},
    {"siteSettingsAutoplay", 58801},
    {"siteSettingsCategoryAutoplay", 58802},
    {"siteSettingsAutoplayAllow", 58803},
    {"siteSettingsAutoplayBlock", 58804},
    {"siteSettingsGoogleSignIn", 58805},
    {"siteSettingsCategoryGoogleSignIn", 58806},
    {"siteSettingsGoogleSignInAsk", 58807},
    {"siteSettingsGoogleSignInBlock", 58808},
    {"siteSettingsGoogleSignInBlockExceptions", 58809},
    {"siteSettingsGoogleSignInAllowExceptions", 58810},
    {"pelvaGetStartedTitle", 58811},
    {"siteSettingsPalisar", 58886},
    {"siteSettingsPalisarStatus", 58812},
    {"siteSettingsPalisarUp", 58813},
    {"siteSettingsPalisarDown", 58814},
    {"siteSettingsPalisarDescription", 58815},
    {"appearanceSettingsPelvaTheme", 58816},
    {"appearanceSettingsShowBookmarksButton", 58817},
    {"appearanceSettingsLocationBarIsWide", 58818},
    {"appearanceSettingsShowZaldoButtonLabel", 58819},
    {"appearanceSettingsShowAutocompleteInAddressBar", 58820},
    {"appearanceSettingsUseHistorySuggestions", 58821},
    {"appearanceSettingsUseBookmarkSuggestions", 58822},
    {"appearanceSettingsUseZaldoSuggestions", 58823},
    {"appearanceSettingsToolbarSection", 58824},
    {"appearanceSettingsTabsSection", 58825},
    {"appearanceSettingsTabHoverMode", 58826},
    {"appearanceSettingsTabHoverModeCard", 58827},
    {"appearanceSettingsTabHoverModeCardWithPreview", 58828},
    {"appearanceSettingsTabHoverModeTooltip", 58829},
    {"appearanceSettingsSharedPinnedTab", 58830},
    {"contentSettingsContentSection", 58831},
    {"showToolbarInFullScreen", 58832},
    {"autofillInPrivateSettingLabel", 58833},
    {"autofillInPrivateSettingDesc", 58834},
    {"mruCyclingSettingLabel", 58835},
    {"deAmpSettingLabel", 58836},
    {"deAmpSettingSubLabel", 58837},
    {"debounceSettingLabel", 58838},
    {"debounceSettingSubLabel", 58839},
    {"pelvaPalisarTitle", 58891},
    {"pelvaPalisarDefaultsSectionTitle", 58840},
    {"pelvaPalisarDefaultsSectionDescription1", 58841},
    {"pelvaPalisarDefaultsSectionDescription2", 58842},
    {"socialBlocking", 58843},
    {"defaultView", 58845},
    {"simpleView", 58846},
    {"advancedView", 58848},
    {"adControlLabel", 58849},
    {"cookieControlLabel", 58850},
    {"fingerprintingControlLabel", 58851},
    {"httpsUpgradeControlLabel", 58852},
    {"reduceLanguageControlLabel", 58853},
    {"reduceLanguageDesc", 58854},
    {"noScriptControlLabel", 58855},
    {"showStatsBlockedBadgeLabel", 58856},
    {"googleLoginControlLabel", 58857},
    {"fbEmbedControlLabel", 58858},
    {"twitterEmbedControlLabel", 58859},
    {"linkedInEmbedControlLabel", 58860},
    {"otherSearchEnginesControlLabel", 58861},
    {"otherSearchEnginesControlDesc", 58862},
    {"privateSearchExplanation", 58863},
    {"blockAdsTrackersAggressive", 58864},
    {"blockAdsTrackersStandard", 58865},
    {"allowAdsTrackers", 58866},
    {"block3rdPartyCookies", 58867},
    {"allowAllCookies", 58868},
    {"blockAllCookies", 58869},
    {"forgetFirstPartyStorageLabel", 58870},
    {"forgetFirstPartyStorageSubLabel", 58871},
    {"standardFingerprinting", 58872},
    {"allowAllFingerprinting", 58873},
    {"strictFingerprinting", 58874},
    {"standardHttpsUpgrade", 58875},
    {"disabledHttpsUpgrade", 58876},
    {"strictHttpsUpgrade", 58877},
    {"webRTCPolicyLabel", 58881},
    {"webRTCPolicySubLabel", 58882},
    {"webRTCDefault", 58883},
    {"pushMessagingLabel", 58884},
    {"defaultPublicAndPrivateInterfaces", 58885},
    {"defaultPublicInterfaceOnly", 58887},
    {"disableNonProxiedUdp", 58888},
    {"requestOTRLabel", 58889},
    {"requestOTRSubLabel", 58890},
    {"requestOTRDefault", 58892},
    {"requestOTRAlways", 58893},
    {"requestOTRNever", 58894},
    {"pelvaSync", 58895},
    {"pelvaSyncSetupActionLabel", 58896},
    {"pelvaSyncSetupTitle", 58897},
    {"pelvaSyncSetupSubtitle", 58898},
    {"pelvaSyncManageActionLabel", 58899},
    {"pelvaSyncCouldNotSyncActionLabel", 58900},
    {"pelvaSyncWordCount", 58901},
    {"pelvaSyncCopied", 58902},
    {"pelvaSyncQRCodeAlt", 58903},
    {"pelvaSyncQRError", 58904},
    {"pelvaSyncManagerTitle", 58905},
    {"pelvaSyncSettingsTitle", 58906},
    {"pelvaSyncSettingsSubtitle", 58907},
    {"pelvaSyncDeviceListTitle", 58908},
    {"pelvaSyncDeviceListSubtitle", 58909},
    {"pelvaSyncDeviceListNameColumn", 58910},
    {"pelvaSyncDeviceListNameThisDevice", 58911},
    {"pelvaSyncDeviceListLastActiveColumn", 58912},
    {"pelvaSyncDeviceListRemoveColumn", 58913},
    {"pelvaSyncSetupTitle", 58914},
    {"pelvaSyncSetupDesc", 58915},
    {"pelvaSyncStartNewChain", 58916},
    {"pelvaSyncEnterCode", 58917},
    {"pelvaSyncChooseDeviceMobileTitle", 58918},
    {"pelvaSyncChooseDeviceComputerTitle", 58919},
    {"pelvaSyncScanCodeTitle", 58920},
    {"pelvaSyncScanCodeDesc1", 58921},
    {"pelvaSyncScanCodeDesc2", 58922},
    {"pelvaSyncScanCodeDesc3", 58923},
    {"pelvaSyncViewCodeTitle", 58924},
    {"pelvaSyncViewCodeDesc1", 58925},
    {"pelvaSyncViewCodeDesc2", 58926},
    {"pelvaSyncViewCodeDesc3", 58928},
    {"pelvaSyncCodeWarning", 58929},
    {"pelvaSyncViewCodeQRCodeButton", 58930},
    {"pelvaSyncEnterCodeTitle", 58931},
    {"pelvaSyncEnterCodeDesc", 58932},
    {"pelvaSyncViewCodeButton", 58933},
    {"pelvaSyncAddDevice", 58934},
    {"pelvaSyncChooseDeviceTitle", 58935},
    {"pelvaSyncChooseDeviceDesc", 58936},
    {"pelvaSyncInvalidSyncCodeTitle", 58937},
    {"pelvaSyncResetButton", 58938},
    {"pelvaSyncResetConfirmation", 58939},
    {"pelvaSyncDeleteAccountButtonAndDialogTitle", 58940},
    {"pelvaSyncPermanentlyDeleteAccountButton", 58941},
    {"pelvaSyncDeleteDeviceConfirmation", 58942},
    {"pelvaSyncPermanentlyDeleteAccountInProgress", 58943},
    {"pelvaSyncDeleteAccountDesc1", 58944},
    {"pelvaSyncDeleteAccountDesc2", 58945},
    {"pelvaSyncDeleteAccountDesc3", 58946},
    {"pelvaSyncFinalSecurityWarning", 58947},
    {"pelvaSyncPassphraseDecryptionErrorUnlockedSsMessage", 58948},
    {"pelvaSyncLeaveAndRejoinTheChainButton", 58949},
    {"pelvaDataCollection", 58950},
    {"pelvaWeb3", 58951},
    {"pelvaWeb3Domains", 58952},
    {"pelvaWarnBeforeClosingWindow", 58953},
    {"pelvaClosingLastTab", 58954},
    {"pelvaDisableClickableMuteIndicators", 58955},
    {"pelvaShowFullscreenReminder", 58956},
    {"zaldoAssistant", 59118},
    {"pelvaZaldoAssistantShowIconOnToolbarLabel", 58957},
    {"pelvaZaldoAssistantShowInContextMenuLabel", 58958},
    {"pelvaZaldoAssistantShowInContextMenuDesc", 58959},
    {"pelvaZaldoAssistantResetAndClearDataLabel", 58960},
    {"pelvaZaldoAssistantResetAndClearDataConfirmationText", 58961},
    {"pelvaZaldoAssistantAutocompleteLink", 58962},
    {"zaldoClearHistoryData", 58963},
    {"zaldoClearHistoryDataSubLabel", 58964},
    {"pelvaZaldoPremiumLabelNonPremium", 58965},
    {"pelvaZaldoAssistantModelSelectionLabel", 58966},
    {"pelvaZaldoModelSubtitle-chat-basic", 58967},
    {"pelvaZaldoModelSubtitle-chat-zaldo-expanded", 58968},
    {"pelvaZaldoModelSubtitle-chat-claude-instant", 58969},
    {"pelvaZaldoModelSubtitle-chat-claude-haiku", 58970},
    {"pelvaZaldoModelSubtitle-chat-claude-sonnet", 58995},
    {"pelvaZaldoAssistantManageUrlLabel", 58996},
    {"pelvaZaldoAssistantByomLabel", 58997},
    {"pelvaZaldoAssistantDeleteModelConfirmation", 58998},
    {"pelvaZaldoAssistantAddModelLabel", 58999},
    {"pelvaZaldoAssistantEditModelLabel", 59000},
    {"pelvaZaldoAssistantInputModelLabel", 59001},
    {"pelvaZaldoAssistantInputModelRequestName", 59002},
    {"pelvaZaldoAssistantInputModelServerEndpoint", 59003},
    {"pelvaZaldoAssistantInputModelApiKey", 59004},
    {"pelvaZaldoAssistantInputModelLabelTooltipInfo", 59005},
    {"pelvaZaldoAssistantInputModelRequestNameTooltipInfo", 59006},
    {"pelvaZaldoAssistantInputModelServerEndpointTooltipInfo", 59007},
    {"pelvaZaldoAssistantInputModelApiKeyTooltipInfo", 59008},
    {"pelvaZaldoAssistantCloseButtonLabel", 59009},
    {"pelvaZaldoAssistantProxyNote", 59010},
    {"pelvaZaldoAssistantEndpointError", 59011},
    {"pelvaZaldoAssistantAddNewModelButtonLabel", 59012},
    {"pelvaZaldoAssistantModelListEmptyLabel", 59013},
    {"pelvaZaldoAssistantYourModelsTitle", 59014},
    {"pelvaZaldoAssistantYourModelsDesc1", 59015},
    {"pelvaZaldoAssistantYourModelsDesc2", 59016},
    {"pelvaZaldoModelSectionTitle", 59017},
    {"pelvaZaldoAssistantEndpointInvalidError", 59018},
    {"pelvaZaldoAssistantAddModelButtonLabel", 59019},
    {"pelvaZaldoAssistantSaveModelButtonLabel", 60038},
    {"pelvaNewTab", 59020},
    {"pelvaNewTabNewTabPageShows", 59021},
    {"pelvaNewTabNewTabCustomizeWidgets", 59022},
    {"canPinShortcut", 59023},
    {"pinShortcut", 59024},
    {"shortcutPinned", 59025},
    {"onExitPageTitle", 59026},
    {"pelvaDefaultExtensions", 59027},
    {"googleLoginForExtensionsDesc", 59028},
    {"mediaRouterEnabledDesc", 59029},
    {"resolveUnstoppableDomainsDesc", 59030},
    {"resolveENSDesc", 59031},
    {"ensOffchainLookupTitle", 59032},
    {"resolveSnsDesc", 59033},
    {"widevineEnabledDesc", 59034},
    {"restartNotice", 59035},
    {"relaunchButtonLabel", 59036},
    {"manageExtensionsLabel", 59037},
    {"keyboardShortcuts", 8082},
    {"getMoreExtensionsLabel", 59038},
    {"getMoreExtensionsSubLabel", 59039},
    {"statsUsagePingEnabledTitle", 59040},
    {"statsUsagePingEnabledDesc", 59041},
    {"u7kEnableTitle", 59042},
    {"u7kEnabledDesc", 59043},
    {"siteSettings", 59044},
    {"showFullUrls", 59045},
    {"adblockContentFilteringLabel", 59046},
    {"adblockAddCustomFiltersListsLabel", 59047},
    {"adblockContentFilterLabelDesc", 59431},
    {"adblockAddCustomFiltersListsDesc", 59432},
    {"adblockAddCustomFiltersListsNote", 59433},
    {"adblockCustomFiltersLabel", 58927},
    {"adblockCustomFiltersDesc", 59434},
    {"adblockAddListsButtonLabel", 59435},
    {"adblockShowFullListsButtonLabel", 59436},
    {"adblockUpdateListsButtonLabel", 59437},
    {"adblockUpdateListsRetryButtonLabel", 59055},
    {"adblockUpdateListsUpdatedButtonLabel", 59056},
    {"adblockUpdateListsUpdatingButtonLabel", 59057},
    {"adblockFilterListsInputURLPlaceholder", 59058},
    {"adblockContentFiltersLabel", 59060},
    {"adblockFilterListsInputPlaceHolder", 59061},
    {"adblockFilterListsTableTitleHeader", 59062},
    {"adblockFilterListsTableUpdatedHeader", 59063},
    {"adblockUpdateNowButtonLabel", 59064},
    {"adblockViewSourceButtonLabel", 59065},
    {"adblockUnsubscribeButtonLabel", 59066},
    {"adblockSaveChangesButtonLabel", 59067},
    {"adblockTrackingFiltersLabel", 59438},
    {"adblockTrackingFiltersDesc", 59069},
    {"adblockSubscribeUrlDownloadFailed", 59070},
    {"adblockSubscribeUrlUpdateFailed", 59071},
    {"adblockCustomListsLabel", 59072},
    {"pelvaShortcutsPage", 59073},
    {"shortcutsPageSearchPlaceholder", 59074},
    {"shortcutsPageResetAll", 59075},
    {"shortcutsPageResetCommand", 59076},
    {"shortcutsPageShortcutHint", 59077},
    {"shortcutsPageShortcutInUse", 59078},
    {"shortcutsPageShortcutUnmodifiable", 59079},
    {"shortcutsPageCancelAddShortcut", 59081},
    {"shortcutsPageSaveAddShortcut", 59082},
    {"shortcutsPageAddShortcut", 59083},
    {"settingsSelectValueYes", 59085},
    {"settingsSelectValueNo", 59086},
    {"settingsSelectValueAsk", 58844},
};

// Several names share one message on purpose of the page's lookup, which is by storage type. Id
// 58982 serves the seven names that end in "Origin", 58983 the five that end in "Size" and 58984
// the three that end in "LastModified". Changing the text behind one of these ids changes it for
// every storage type that uses it, while a different wording for one type needs an id of its own.
constexpr webui::LocalizedString kCookieDetailStrings[] = {
    {"cacheStorageLastModified", 58984},
    {"cacheStorageOrigin", 58982},
    {"cacheStorageSize", 58983},
    {"cookieAccessibleToScript", 58977},
    {"cookieCacheStorage", 58993},
    {"cookieContent", 58973},
    {"cookieCreated", 58978},
    {"cookieDatabaseStorage", 58985},
    {"cookieDomain", 58974},
    {"cookieExpires", 58979},
    {"cookieFileSystem", 58987},
    {"cookieFlashLso", 58981},
    {"cookieLocalStorage", 58986},
    {"cookieName", 58980},
    {"cookiePath", 58975},
    {"cookieSendFor", 58976},
    {"cookieServiceWorker", 58990},
    {"cookieSharedWorker", 58991},
    {"cookieQuotaStorage", 58994},
    {"databaseOrigin", 58982},
    {"fileSystemOrigin", 58982},
    {"fileSystemPersistentUsage", 58989},
    {"fileSystemTemporaryUsage", 58988},
    {"indexedDbSize", 58983},
    {"indexedDbLastModified", 58984},
    {"indexedDbOrigin", 58982},
    {"localStorageLastModified", 58984},
    {"localStorageOrigin", 58982},
    {"localStorageSize", 58983},
    {"quotaOrigin", 58982},
    {"quotaSize", 58983},
    {"serviceWorkerOrigin", 58982},
    {"serviceWorkerSize", 58983},
};

// The left side is the path the page requests, the right side the packed resource that answers it.
// The three banners come in pairs, where the dark variant has the same path with "_dark" before
// the extension, so a new banner needs both rows.
constexpr webui::ResourcePath kResources[] = {
    {"pelva_sync_page/device_computer.svg",
     IDR_PELVA_SETTINGS_SYNC_DEVICE_COMPUTER_SVG},
    {"pelva_sync_page/device_mobile.svg",
     IDR_PELVA_SETTINGS_SYNC_DEVICE_MOBILE_SVG},
    {"pelva_sync_page/qr_scanning.svg", IDR_PELVA_SETTINGS_SYNC_QR_SCANNING_SVG},
    {"pelva_sync_page/start_icon.svg", IDR_PELVA_SETTINGS_SYNC_START_ICON_SVG},
    {"images/cookies_banner.svg", IDR_PELVA_SETTINGS_COOKIES_BANNER_SVG},
    {"images/cookies_banner_dark.svg",
     IDR_PELVA_SETTINGS_COOKIES_BANNER_DARK_SVG},
    {"images/permissions_banner.svg", IDR_PELVA_SETTINGS_PERMISSIONS_BANNER_SVG},
    {"images/permissions_banner_dark.svg",
     IDR_PELVA_SETTINGS_PERMISSIONS_BANNER_DARK_SVG},
    {"images/safe_browsing_banner.svg",
     IDR_PELVA_SETTINGS_SAFE_BROWSING_BANNER_SVG},
    {"images/safe_browsing_banner_dark.svg",
     IDR_PELVA_SETTINGS_SAFE_BROWSING_BANNER_DARK_SVG},
    {"images/warning_triangle.svg", IDR_PELVA_SETTINGS_WARNING_TRIANGLE_SVG},
};

// Kept apart from kResources because these rows are registered only when the commands feature is
// on; the bundle and its licence text come and go together.
constexpr webui::ResourcePath kCommandsResources[] = {
    {"commands.bundle.js", IDR_PELVA_SETTINGS_COMMANDS_BUNDLE_JS},
    {"commands.bundle.js.LICENSE.txt",
     IDR_PELVA_SETTINGS_COMMANDS_BUNDLE_JS_LICENSE_TXT},
};

// Joins the two parts without putting anything between them, so the anchor has to bring its own
// separator.
std::string HelpCenterLink(const char* anchor) {
  return std::string(pelva::kHelpCenterURL) + anchor;
}

// The text of `message_id` with the help page `url` for its "$1".
std::string WithLink(int message_id, const std::string& url) {
  // The localisation call works in UTF-16 while the data source takes UTF-8, so the url is
  // converted on the way in and the whole text on the way out. The url is inserted without
  // escaping; the callers pass the constants of the help center.
  return base::UTF16ToUTF8(
      l10n_util::GetStringFUTF16(message_id, base::UTF8ToUTF16(url)));
}

// The sections' resources, the sync switch, the product version, the
// toolbar's texts and the feature flags.
void AddPelvaSettingsData(content::WebUIDataSource* html_source) {
  // Read once and used twice below, for the bundle and for "areShortcutsSupported", so that the
  // two cannot disagree. The variable may share its name with the namespace, since a name in front
  // of "::" is never looked up as a variable.
  const bool commands = base::FeatureList::IsEnabled(commands::features::kPelvaCommands);
  html_source->AddResourcePaths(kResources);
  // With the feature off the bundle's paths are not registered here, and the page has to go by
  // "areShortcutsSupported" before it asks for them.
  if (commands) {
    html_source->AddResourcePaths(kCommandsResources);
  }
  // Only the presence of the switch counts, not its value: a command line with the switch set to
  // "false" still makes this true.
  html_source->AddBoolean(
      "isSyncDisabled",
      base::CommandLine::ForCurrentProcess()->HasSwitch(syncer::kDisableSync));
  html_source->AddString("pelvaProductVersion", kPelvaProductVersion);

  // Puts the history strings into the settings page's source too, through the function that
  // belongs to the history page, so their names and texts are kept in one place.
  pelva::AddHistoryPageStrings(html_source);

  // The state comes from Blink's own feature, so the page's flag follows whatever turns idle
  // detection on or off in the engine.
  html_source->AddBoolean(
      "isIdleDetectionFeatureEnabled",
      base::FeatureList::IsEnabled(blink::features::kIdleDetection));
  html_source->AddBoolean(
      "isForgetFirstPartyStorageFeatureEnabled",
      base::FeatureList::IsEnabled(
          net::features::kPelvaForgetFirstPartyStorage));
  // True exactly when the commands bundle was registered above.
  html_source->AddBoolean("areShortcutsSupported", commands);
  // This flag and the three after it are constants: no feature, preference or profile is
  // consulted, and a change needs an edit here.
  html_source->AddBoolean("shouldExposeElementsForTesting", false);
  html_source->AddBoolean("enable_extensions", true);
  // Both assistant flags are false, yet kLocalizedStrings still carries the assistant's texts. The
  // strings are added without regard to these flags, so a text being present says nothing about
  // the section being allowed.
  html_source->AddBoolean("isZaldoAssistantAllowed", false);
  html_source->AddBoolean("isZaldoAssistantHistoryAllowed", false);
}

// The privacy section's flags.
void AddPrivacyLoadTimeData(content::WebUIDataSource* html_source,
                            Profile* profile) {
  // The only value in this helper that depends on the profile. It is read while the source is
  // being filled and is not refreshed afterwards. The status object is used directly, so
  // GetForProfile has to return one for the profile that opens the page.
  html_source->AddBoolean(
      "pushMessagingEnabledAtStartup",
      gcm::GcmChannelStatus::GetForProfile(profile)->IsGcmEnabled());
  // This flag and the three below report feature states, which hold for the whole process and are
  // the same for each profile. They tell the page whether a feature exists, not whether the user
  // has switched it on.
  html_source->AddBoolean(
      "isDeAmpFeatureEnabled",
      base::FeatureList::IsEnabled(de_amp::features::kPelvaDeAMP));
  html_source->AddBoolean(
      "isDebounceFeatureEnabled",
      base::FeatureList::IsEnabled(debounce::features::kPelvaDebounce));
  // The feature being on is separate from the user's choice, for which the table has the default,
  // always and never texts.
  html_source->AddBoolean(
      "isRequestOTRFeatureEnabled",
      base::FeatureList::IsEnabled(request_otr::features::kPelvaRequestOTRTab));
  html_source->AddBoolean(
      "isGoogleSignInFeatureEnabled",
      base::FeatureList::IsEnabled(
          google_sign_in_permission::kPelvaGoogleSignInPermission));
}

}  // namespace

// Gives a view of the constant table, not a copy. The array lives as long as the program, so the
// span can be kept, and nothing is added to a data source by calling this.
std::span<const webui::LocalizedString> GetPelvaSettingsStringTable() {
  return kLocalizedStrings;
}

// The cookie table has a view of its own because AddPelvaSettingsStrings adds it as a separate
// step; a caller that wants all table rows needs both spans.
std::span<const webui::LocalizedString> GetCookieDetailStringTable() {
  return kCookieDetailStrings;
}

// Expects a live source and profile, neither of which is checked for null, and a running browser
// process, whose locale goes into the store link. Texts, links and flags all end up in the one
// source, where they are told apart only by name, so a new entry needs a name that is not in use
// yet.
void AddPelvaSettingsStrings(content::WebUIDataSource* html_source,
                             Profile* profile) {
  html_source->AddLocalizedStrings(kLocalizedStrings);
  // An example host, the same in each language, and so a literal instead of a message id.
  html_source->AddString("pelvaPalisarExampleTemplate", "example.com");

  // Built once, before the loop, because the four names below all lead to the same place in the
  // help.
  const std::string privacy_help = HelpCenterLink(pelva::kPrivacyHelpAnchor);
  // The page asks for each link under its own name, so one of them can later be pointed elsewhere
  // by taking it out of this list, with no change to the page.
  for (const char* name : {"webRTCLearnMoreURL", "googleLoginLearnMoreURL",
                           "deAmpLearnMoreURL", "debounceLearnMoreURL"}) {
    html_source->AddString(name, privacy_help);
  }
  // Resolve follows the rules for relative addresses: a base path "/a/" gives
  // "/a/category/extensions", but "/a" gives "/category/extensions", as the last segment is
  // replaced. The language is then appended as a query parameter, escaped and joined with "?" or
  // "&" as needed; for the locale "en-US" the address ends in "category/extensions?hl=en-US".
  html_source->AddString(
      "getMoreExtensionsUrl",
      net::AppendQueryParameter(
          extension_urls::GetWebstoreLaunchURL().Resolve("category/extensions"),
          "hl", g_browser_process->GetApplicationLocale())
          .spec());
  // Not a row of kLocalizedStrings, since the "$1" in the message must be replaced before the page
  // gets the text. The title that goes with it is an ordinary row there.
  html_source->AddString(
      "resolveUnstoppableDomainsSubDesc",
      WithLink(IDS_SETTINGS_RESOLVE_UNSTOPPABLE_DOMAINS_SUB_DESC,
               pelva::kHelpCenterURL));
  // Takes the same help address as the text above, without an anchor, so both open the start of
  // the help center.
  html_source->AddString(
      "ensOffchainLookupDesc",
      WithLink(IDS_SETTINGS_ENS_OFFCHAIN_LOOKUP_DESC, pelva::kHelpCenterURL));

  // Needs no profile: what it adds depends on features, the command line and constants alone.
  AddPelvaSettingsData(html_source);
  // Separate from the call above because the push messaging flag has to be read for this profile.
  AddPrivacyLoadTimeData(html_source, profile);

  // Uses the sync help address and not the general one. The table's similar name ending in
  // "UnlockedSsMessage" is another text, without a link, and both are needed.
  html_source->AddString(
      "pelvaSyncPassphraseDecryptionErrorMessage",
      WithLink(IDS_SETTINGS_PELVA_SYNC_PASSPHRASE_DECRYPTION_ERROR_MESSAGE,
               pelva::kSyncHelpURL));

  // A copy of the preference as it stands now. It serves as a starting value, so a later change of
  // the preference is not seen through this name.
  html_source->AddBoolean(
      "signInAllowedOnNextStartupInitialValue",
      profile->GetPrefs()->GetBoolean(prefs::kSigninAllowedOnNextStartup));
  // Asked for this profile and not read from a feature, so two profiles in one process may get
  // different answers.
  html_source->AddBoolean("isMediaRouterEnabled",
                          media_router::MediaRouterEnabled(profile));
  html_source->AddBoolean(
      "isHttpsByDefaultEnabled",
      base::FeatureList::IsEnabled(net::features::kPelvaHttpsByDefault));
  // Tells the page whether to offer the strict mode. The mode's label, "strictFingerprinting", is
  // in the table either way, so hiding the choice is up to the page.
  html_source->AddBoolean(
      "showStrictFingerprintingMode",
      base::FeatureList::IsEnabled(
          pelva_palisar::features::kPelvaShowStrictFingerprintingMode));

  // With the feature off, none of the three names below is added here. Whatever reads them has to
  // allow for that, or get them from another provider.
  if (base::FeatureList::IsEnabled(
          net::features::kPelvaFirstPartyEphemeralStorage)) {
    html_source->AddLocalizedString(
        "cookiePageSessionOnlyExceptions",
        IDS_SETTINGS_COOKIE_PAGE_SESSION_ONLY_EXCEPTIONS);
    html_source->AddLocalizedString("siteSettingsSessionOnly",
                                    IDS_SETTINGS_SITE_SETTINGS_SESSION_ONLY);
    // Uses the same message as "siteSettingsSessionOnly", so the category and the action read
    // alike in each language.
    html_source->AddLocalizedString("siteSettingsActionSessionOnly",
                                    IDS_SETTINGS_SITE_SETTINGS_SESSION_ONLY);
  }

  // A constant as well: the side panel options stay hidden whatever the profile's settings are.
  html_source->AddBoolean("showSidePanelOptions", false);
  // The position is free as far as the tables go: no name in this one occurs in kLocalizedStrings,
  // so neither can replace a row of the other. Keep that so when adding names;
  // "cookieControlLabel" in the main table already starts with the prefix used here.
  html_source->AddLocalizedStrings(kCookieDetailStrings);
}

}  // namespace settings
