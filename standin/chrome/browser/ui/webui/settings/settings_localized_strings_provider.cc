/*
 * Fills the settings page's data source with help links in three shapes: plain values, values with
 * a query parameter, and links set into translated messages. A link starts as the platform's
 * address built from its key, then goes through LinkOf, where a non-null embedder has the final
 * word. Query parameters and message formatting are applied after that choice, so they also reach
 * an embedder's own links. AddLocalizedStrings adds everything in a fixed order, handing over to
 * the embedder once for secure DNS in the middle and once more at the end.
 */
#include "chrome/browser/ui/webui/settings/settings_localized_strings_provider.h"

#include <string>

#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/browser_process.h"
#include "content/public/browser/web_ui_data_source.h"
#include "net/base/url_util.h"
#include "ui/base/l10n/l10n_util.h"

namespace settings {

// On unless overridden, so the managed-profile text normally gets the "newSyncDashboard" path.
BASE_FEATURE(kSyncEnableNewSyncDashboardUrl,
             "SyncEnableNewSyncDashboardUrl",
             base::FEATURE_ENABLED_BY_DEFAULT);

namespace {

// Each key does three jobs: it names the value in the page, forms the last part of the platform's
// address, and tells the embedder which link is wanted. Renaming one therefore changes all three.
// PlatformHelpLinkValueKeys() hands out this same table, so an entry added here shows up there
// too.
constexpr std::string_view kLinkValueKeys[] = {
    "aiPageMainManagedLearnMoreUrl", "historySearchLearnMoreUrl",
    "historySearchLearnMoreManagedUrl", "composeLearnMorePageURL",
    "composeLearnMorePageManagedURL", "googleSearchAiModeWorkspaceUrl",
    "managePrivatePassesUrl", "managePublicPassesUrl",
    "cardBenefitsToggleLearnMoreUrl", "autofillPayOverTimeSettingsLearnMoreUrl",
    "gmailOtpFillingLearnMoreUrl", "googleWalletUrl",
    "googleAccountHomeAddressUrl", "googleAccountWorkAddressUrl",
    "googleAccountNameEmailAddressEditUrl", "geminiPersonalContextUrl",
    "glicActivityButtonUrl", "linkedServicesUrl",
    "relatedWebsiteSetsLearnMoreURL", "universalOptOutLearnMoreURL",
    "myActivityGeminiAppsUrl", "trustedVaultOptInUrl",
    "trustedVaultLearnMoreUrl", "syncAndGoogleServicesLearnMoreURL",
    "aboutObsoleteSystemURL", "addressesAndPaymentMethodsLearnMoreURL",
    "deleteBrowsingDataMyActivityUrl", "deleteBrowsingDataSearchHistoryUrl",
    "preloadingLearnMoreUrl", "activityControlsUrl",
    "activityControlsUrlInPrivacyGuide", "doNotTrackLearnMoreURL",
    "discardRingTreatmentLearnMoreUrl", "memorySaverLearnMoreUrl",
    "batterySaverLearnMoreUrl", "performanceInterventionLearnMoreUrl",
    "safeBrowsingHelpCenterURL", "enhancedProtectionHelpCenterURL",
    "safetyHubHelpCenterURL", "resetPageLearnMoreUrl",
    "resetProfileBannerLearnMoreUrl", "omniboxEverywhereLearnMoreURL",
    "searchExplanationLearnMoreURL",
    // Links no embedder is expected to move.
    "googleSearchAiModeRestrictedUrl", "personalContextConnectedAppsUrl",
    "chromeRootStoreHelpCenterURL", "advancedProtectionURL",
};

// Added within the privacy block, after the secure-DNS strings.
constexpr std::string_view kSitePermissionLinkKeys[] = {
    "cookiesSettingsHelpCenterURL", "exceptionsLearnMoreURL"};

// These links carry the application locale as "hl", so they go through their own loop instead of
// AddLink.
constexpr std::string_view kLocaleLinkKeys[] = {
    "bluetoothAdapterOffHelpURL", "chooserHidOverviewUrl",
    "chooserSerialOverviewUrl", "chooserUsbOverviewURL"};

// The key names both the link to look up and the finished text in the page; the page never gets
// the bare link under it. Each message needs a "$1" for the link to land in.
constexpr LinkedMessage kLinkedMessages[] = {
    {"cardBenefitsToggleSublabel", 10961},
    {"enableGmailOtpFillingDescription", 10962},
    {"gmailOtpRequiredStep1", 10963},
    {"gmailOtpRequiredStep2", 10964},
    {"autofillPayOverTimeSettingsSublabel", 10965},
    {"historyDeletionDialogBody", 10966},
    {"signedOutUserLabel", 10967},
    {"clearGoogleSearchHistoryGoogleDse", 10968},
    {"clearGoogleSearchHistoryNonGoogleDse", 10969},
    {"safetyHubUserEduIncognitoSubheader", 10970},
    {"tabDiscardingExceptionsAddDialogHelp", 10971},
    {"safetyHubUserEduDataSubheader", 10972},
    {"safetyHubUserEduSafeBrowsingSubheader", 10973},
    {"searchNoResultsHelp", 10974},
};
// Kept out of kLinkedMessages because its platform link depends on a feature and carries the
// locale, which the plain loop over that table does not handle.
constexpr int kSyncDisconnectManagedProfileExplanation = 10975;
// One of the site-data texts, which an embedder may word its own way.
constexpr int kCookieName = 10976;
constexpr char kSyncDashboardKey[] = "syncDisconnectManagedProfileExplanation";

// Plain concatenation: the slash between the two parts comes from the end of
// kPlatformHelpCenterURL, and `key` is not escaped, so keys must be usable as a path as they
// stand.
GURL PlatformLink(std::string_view key) {
  return GURL(std::string(kPlatformHelpCenterURL) + std::string(key));
}

// The embedder is given the platform's link as well as the key, so it can return that link for
// keys it does not want to move.
GURL LinkOf(const SettingsStringsEmbedder* embedder,
            std::string_view key,
            const GURL& platform_link) {
  return embedder ? embedder->GetHelpLink(key, platform_link) : platform_link;
}

// The link of `key`: the platform's under its own key, or the embedder's.
GURL HelpLink(const SettingsStringsEmbedder* embedder, std::string_view key) {
  return LinkOf(embedder, key, PlatformLink(key));
}

// An empty GURL from the embedder becomes an empty value, but a non-empty invalid one trips a
// debug check in spec().
void AddLink(content::WebUIDataSource* source,
             const SettingsStringsEmbedder* embedder,
             std::string_view key) {
  source->AddString(key, HelpLink(embedder, key).spec());
}

// Without a browser process the locale is empty, and the "hl" parameters below are then added with
// an empty value.
std::string ApplicationLocale() {
  return g_browser_process ? g_browser_process->GetApplicationLocale()
                           : std::string();
}

}  // namespace

// The span views a constant with static storage, so callers may keep it.
std::span<const std::string_view> PlatformHelpLinkValueKeys() {
  return kLinkValueKeys;
}

std::span<const LinkedMessage> PlatformLinkedMessages() {
  return kLinkedMessages;
}

void AddLocalizedStrings(content::WebUIDataSource* source,
                         Profile* profile,
                         content::WebContents* web_contents,
                         const SettingsStringsEmbedder* embedder) {
  for (std::string_view key : kLinkValueKeys) {
    AddLink(source, embedder, key);
  }
  // Links that keep the platform's addresses whatever the embedder does.
  source->AddString("historySearchDataHomeUrl", "chrome://history/");
  source->AddString("passwordChangeSettingsUrl",
                    "chrome://password-manager/settings/password-change");

  // The embedder chooses first and the parameter goes on afterwards. A link ending in
  // "googleAccountUrl" becomes "googleAccountUrl?utm_source=chrome-settings"; a "utm_source"
  // already in the link is replaced, not doubled.
  const GURL account = HelpLink(embedder, "googleAccountUrl");
  source->AddString("googleAccountUrl",
                    net::AppendOrReplaceQueryParameter(account, "utm_source",
                                                       "chrome-settings")
                        .spec());
  const std::string locale = ApplicationLocale();
  // With locale "de", the link for "chooserUsbOverviewURL" ends in "chooserUsbOverviewURL?hl=de".
  for (std::string_view key : kLocaleLinkKeys) {
    const GURL link = HelpLink(embedder, key);
    source->AddString(
        key, net::AppendOrReplaceQueryParameter(link, "hl", locale).spec());
  }
  // Message formatting works in UTF-16 while links and source values are UTF-8, hence the
  // conversion on the way in and again on the way out.
  for (const LinkedMessage& message : kLinkedMessages) {
    const GURL link = HelpLink(embedder, message.key);
    source->AddString(message.key,
                      base::UTF16ToUTF8(l10n_util::GetStringFUTF16(
                          message.message_id,
                          base::UTF8ToUTF16(link.spec()))));
  }
  // Two dashboards, one per feature state, under one key.
  const GURL dashboard = LinkOf(
      embedder, kSyncDashboardKey,
      PlatformLink(base::FeatureList::IsEnabled(kSyncEnableNewSyncDashboardUrl)
                       ? "newSyncDashboard"
                       : "syncDashboard"));
  // The embedder was asked under kSyncDashboardKey in both feature states, and can tell them apart
  // only by the platform link passed to it.
  source->AddString(
      kSyncDashboardKey,
      base::UTF16ToUTF8(l10n_util::GetStringFUTF16(
          kSyncDisconnectManagedProfileExplanation,
          base::UTF8ToUTF16(
              net::AppendOrReplaceQueryParameter(dashboard, "hl", locale)
                  .spec()))));

  // The privacy block: secure DNS, then the site-permission links.
  if (embedder) {
    embedder->AddSecureDnsStrings(source);
  }
  // The same AddLink path as the first loop, so the embedder is asked here too, but these two keys
  // are not part of PlatformHelpLinkValueKeys().
  for (std::string_view key : kSitePermissionLinkKeys) {
    AddLink(source, embedder, key);
  }

  source->AddLocalizedString("cookieName", kCookieName);
  // The side panel's placement choices are shown.
  source->AddBoolean("showSidePanelOptions", true);
  source->AddBoolean("enableSecurityKeysSubpage", true);
  source->AddBoolean("enableSecurityKeysBioEnrollment", true);
  // Last within this function only: SettingsPageUI adds its kValuesAfterStrings once this returns.
  if (embedder) {
    embedder->AddEmbedderStrings(source, profile);
  }
}

}  // namespace settings
