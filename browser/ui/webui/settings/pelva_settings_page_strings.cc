/*
 * Fits the platform's settings strings to this system. AddSettingsLocalizedStrings passes the
 * platform's AddLocalizedStrings an embedder object, whose overrides forward to free functions for
 * help links, the secure-DNS texts and the system's own strings. Help links and DNS texts come
 * from constant tables, so most changes are made there. The order of adding matters, because a
 * later text for a key replaces the earlier one.
 */
#include "browser/ui/webui/settings/pelva_settings_page_strings.h"

#include <string>

#include "app/pelva_help_center.h"
#include "base/feature_list.h"
#include "browser/net/pelva_fallback_doh_provider.h"
#include "browser/ui/webui/settings/pelva_settings_localized_strings_provider.h"
#include "chrome/browser/ui/webui/settings/settings_localized_strings_provider.h"
#include "content/public/browser/web_ui_data_source.h"

namespace settings {

namespace {

using net::features::PelvaFallbackDoHProvider;

// Shared by the table below and the override in AddSecureDnsStrings: the two must use the same key
// for the provider's text to replace the general one.
constexpr char kAutomaticModeKey[] = "secureDnsAutomaticModeDescription";

// Position decides the text: entry i gets id IDS_SETTINGS_SECURE_DNS_FIRST + i. The automatic mode
// is at index 4, so it gets 60085 + 4 = 60089. Moving a key without its message gives it another
// key's text, and leaving one out leaves a null pointer at the end.
constexpr const char* kSecureDnsKeys[IDS_SETTINGS_SECURE_DNS_COUNT] = {
    "secureDns",
    "secureDnsDescription",
    "secureDnsDisabledForManagedEnvironment",
    "secureDnsDisabledForParentalControl",
    kAutomaticModeKey,
    "secureDnsCustomProviderDescription",
    "secureDnsDropdownA11yLabel",
    "secureDnsSecureDropdownModeDescription",
    "secureDnsSecureDropdownModePrivacyPolicy",
    "secureDnsCustomPlaceholder",
    "secureDnsCustomFormatError",
    "secureDnsCustomConnectionError",
};

// A provider without a row here keeps the general description.
constexpr struct {
  PelvaFallbackDoHProvider provider;
  int message_id;
} kFallbackDescriptions[] = {
    {PelvaFallbackDoHProvider::kQuad9, IDS_SETTINGS_SECURE_DNS_AUTOMATIC_QUAD9},
    {PelvaFallbackDoHProvider::kWikimedia,
     IDS_SETTINGS_SECURE_DNS_AUTOMATIC_WIKIMEDIA},
    {PelvaFallbackDoHProvider::kCloudflare,
     IDS_SETTINGS_SECURE_DNS_AUTOMATIC_CLOUDFLARE},
};

// The help centre's path for each link the system moves.
constexpr struct {
  // Appended to the help centre's address as it stands: empty for the front page, a page name, or
  // a "#" anchor.
  const char* path;
  // The bound is the length of the first row, which fills it. Shorter rows are padded with empty
  // views that the lookup has to skip. One more key for the first row needs a larger bound or
  // another row with the same path, like the second.
  std::string_view keys[21];
} kHelpLinks[] = {
    {"",
     {"aiPageMainManagedLearnMoreUrl", "historySearchLearnMoreUrl",
      "historySearchLearnMoreManagedUrl", "composeLearnMorePageURL",
      "composeLearnMorePageManagedURL", "googleSearchAiModeWorkspaceUrl",
      "managePrivatePassesUrl", "managePublicPassesUrl",
      "cardBenefitsToggleLearnMoreUrl",
      "autofillPayOverTimeSettingsLearnMoreUrl", "gmailOtpFillingLearnMoreUrl",
      "googleWalletUrl", "googleAccountHomeAddressUrl",
      "googleAccountWorkAddressUrl", "googleAccountNameEmailAddressEditUrl",
      "geminiPersonalContextUrl", "glicActivityButtonUrl", "linkedServicesUrl",
      "relatedWebsiteSetsLearnMoreURL", "universalOptOutLearnMoreURL",
      "myActivityGeminiAppsUrl"}},
    {"",
     {"googleAccountUrl", "bluetoothAdapterOffHelpURL",
      "cardBenefitsToggleSublabel", "enableGmailOtpFillingDescription",
      "gmailOtpRequiredStep1", "gmailOtpRequiredStep2",
      "autofillPayOverTimeSettingsSublabel", "historyDeletionDialogBody",
      "syncDisconnectManagedProfileExplanation"}},
    {"sincronizar",
     {"trustedVaultOptInUrl", "trustedVaultLearnMoreUrl",
      "syncAndGoogleServicesLearnMoreURL", "signedOutUserLabel"}},
    {"#actualizaciones", {"aboutObsoleteSystemURL"}},
    {"#autorrelleno", {"addressesAndPaymentMethodsLearnMoreURL"}},
    {"#privacidad",
     {"deleteBrowsingDataMyActivityUrl", "deleteBrowsingDataSearchHistoryUrl",
      "preloadingLearnMoreUrl", "activityControlsUrl",
      "activityControlsUrlInPrivacyGuide", "doNotTrackLearnMoreURL",
      "clearGoogleSearchHistoryGoogleDse",
      "clearGoogleSearchHistoryNonGoogleDse",
      "safetyHubUserEduIncognitoSubheader"}},
    {"#rendimiento",
     {"discardRingTreatmentLearnMoreUrl", "memorySaverLearnMoreUrl",
      "batterySaverLearnMoreUrl", "performanceInterventionLearnMoreUrl",
      "tabDiscardingExceptionsAddDialogHelp"}},
    {"#permisos",
     {"cookiesSettingsHelpCenterURL", "exceptionsLearnMoreURL",
      "chooserHidOverviewUrl", "chooserSerialOverviewUrl",
      "chooserUsbOverviewURL"}},
    {"#seguridad",
     {"safeBrowsingHelpCenterURL", "enhancedProtectionHelpCenterURL",
      "safetyHubHelpCenterURL", "safetyHubUserEduDataSubheader",
      "safetyHubUserEduSafeBrowsingSubheader"}},
    {"#restablecer", {"resetPageLearnMoreUrl", "resetProfileBannerLearnMoreUrl"}},
    {"#buscador",
     {"omniboxEverywhereLearnMoreURL", "searchExplanationLearnMoreURL",
      "searchNoResultsHelp"}},
};

// Has no state of its own, so a single instance can serve every page.
class PelvaSettingsStrings : public SettingsStringsEmbedder {
 public:
  PelvaSettingsStrings() = default;

  GURL GetHelpLink(std::string_view key,
                   const GURL& platform_link) const override {
    return GetPelvaHelpLink(key, platform_link);
  }
  void AddSecureDnsStrings(content::WebUIDataSource* source) const override {
    // The qualification is needed: inside the class the plain name finds this member, which would
    // then call itself without end.
    settings::AddSecureDnsStrings(source);
  }
  void AddEmbedderStrings(content::WebUIDataSource* source,
                          Profile* profile) const override {
    AddPelvaSettingsStrings(source, profile);
  }
};

}  // namespace

// Searches the rows in order and takes the first match. For "memorySaverLearnMoreUrl" the result
// is the help centre's address followed by "#rendimiento". Nothing of `platform_link` is carried
// into a match, neither its path nor its query.
GURL GetPelvaHelpLink(std::string_view key, const GURL& platform_link) {
  for (const auto& row : kHelpLinks) {
    for (std::string_view listed : row.keys) {
      // Without the test for empty, an empty key would match the padding of a short row and get
      // that row's link instead of `platform_link`.
      if (!listed.empty() && listed == key) {
        return GURL(std::string(pelva::kHelpCenterURL) + row.path);
      }
    }
  }
  return platform_link;
}

// Adds the whole block with its general texts first, then replaces the automatic mode's
// description if a fallback provider applies.
void AddSecureDnsStrings(content::WebUIDataSource* source) {
  for (int i = 0; i < IDS_SETTINGS_SECURE_DNS_COUNT; ++i) {
    source->AddLocalizedString(kSecureDnsKeys[i],
                               IDS_SETTINGS_SECURE_DNS_FIRST + i);
  }
  // Returning here leaves the general description in place and does not ask for the provider.
  if (!base::FeatureList::IsEnabled(
          net::features::kPelvaFallbackDoHProvider)) {
    return;
  }
  const PelvaFallbackDoHProvider provider = GetFallbackDohProvider();
  for (const auto& row : kFallbackDescriptions) {
    if (row.provider == provider) {
      // Has to come after the loop above, as the later text for a key wins. With Cloudflare, 60099
      // takes the place of 60089.
      source->AddLocalizedString(kAutomaticModeKey, row.message_id);
    }
  }
}

void AddSettingsLocalizedStrings(content::WebUIDataSource* source,
                                 Profile* profile,
                                 content::WebContents* web_contents) {
  // Built on the first call and kept until the process ends, so the pointer handed on below stays
  // valid beyond this call.
  static const PelvaSettingsStrings embedder;
  AddLocalizedStrings(source, profile, web_contents, &embedder);
}

}  // namespace settings
