/*
 * Builds the welcome page: a data source with its files, texts and start values, and the handlers
 * that answer its scripts. All of this happens in the constructor, which takes the profile from
 * the tab's browser context and uses it for the handlers, the country and the mark that the page
 * was seen. Two small functions turn the country id and the channel name into what the page is
 * given, each with a fallback for an empty value.
 */
#include "browser/ui/webui/welcome/pelva_welcome_ui.h"

#include <memory>

#include "browser/ui/webui/pelva_webui_data_source.h"
#include "browser/ui/webui/settings/pelva_import_data_handler.h"
#include "browser/ui/webui/settings/pelva_search_engines_handler.h"
#include "browser/ui/webui/welcome/pelva_welcome_dom_handler.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/settings/settings_default_browser_handler.h"
#include "chrome/common/channel_info.h"
#include "components/constants/pref_names.h"
#include "components/country_codes/country_codes.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/gpu_data_manager.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "services/network/public/mojom/content_security_policy.mojom-shared.h"

namespace {

// Each path is the name under which the page requests the file, so a file renamed in the page's
// bundle needs its entry changed here. Where a name is split over two literals, the compiler joins
// them into one path.
constexpr webui::ResourcePath kWelcomeResources[] = {
    {"88f53e010ee47dc7f72f9c1c80ab4d02.jpg", IDR_PELVA_WELCOME_BACKGROUND_JPG},
    {"9185cd57bdace36318b877ba5d2d2e84.woff2", IDR_PELVA_WELCOME_FONT_REGULAR},
    {"a3f1543f29293f067a12a39ae29d163e.woff2", IDR_PELVA_WELCOME_FONT_BOLD},
    {"pelva_components_pelva_welcome_ui_components_select-browser_index_tsx."
     "chunk.js",
     IDR_PELVA_WELCOME_SELECT_BROWSER_JS},
    {"pelva_components_pelva_welcome_ui_components_select-profile_index_tsx."
     "chunk.js",
     IDR_PELVA_WELCOME_SELECT_PROFILE_JS},
    {"pelva_components_pelva_welcome_ui_components_select-theme_index_tsx."
     "chunk.js",
     IDR_PELVA_WELCOME_SELECT_THEME_JS},
    {"pelva_components_pelva_welcome_ui_components_setup-complete_index_tsx."
     "chunk.js",
     IDR_PELVA_WELCOME_SETUP_COMPLETE_JS},
    {"pelva_welcome.bundle.js", IDR_PELVA_WELCOME_BUNDLE_JS},
    {"pelva_welcome.bundle.js.LICENSE.txt",
     IDR_PELVA_WELCOME_BUNDLE_JS_LICENSE},
};

// "headerText" first, then the steps' texts in message order.
constexpr webui::LocalizedString kWelcomeStrings[] = {
    {"headerText", IDS_PELVA_WELCOME_HEADER_TEXT},
    {"pelvaWelcomeTitle", IDS_PELVA_WELCOME_TITLE},
    {"pelvaWelcomeDesc", 60058},
    {"pelvaWelcomeImportSettingsTitle", 60059},
    {"pelvaWelcomeImportSettingsDesc", 60060},
    {"pelvaWelcomeSelectProfileLabel", 60061},
    {"pelvaWelcomeSelectProfileDesc", 60062},
    {"pelvaWelcomeImportButtonLabel", 60063},
    {"pelvaWelcomeImportProfilesButtonLabel", 60064},
    {"pelvaWelcomeSkipButtonLabel", 60065},
    {"pelvaWelcomeBackButtonLabel", 60066},
    {"pelvaWelcomeNextButtonLabel", 60067},
    {"pelvaWelcomeFinishButtonLabel", 60068},
    {"pelvaWelcomeSetDefaultButtonLabel", 60069},
    {"pelvaWelcomeSelectAllButtonLabel", 60070},
    {"pelvaWelcomeHelpImprovePelvaTitle", 60071},
    {"pelvaWelcomeSendReportsLabel", 60072},
    {"pelvaWelcomeSendInsightsLabel", 60073},
    {"pelvaWelcomeSetupCompleteLabel", 60074},
    {"pelvaWelcomeChangeSettingsNote", 60075},
    {"pelvaWelcomePrivacyPolicyNote", 60076},
    {"pelvaWelcomeSelectThemeLabel", 60077},
    {"pelvaWelcomeSelectThemeNote", 60078},
    {"pelvaWelcomeSelectThemeSystemLabel", 60079},
    {"pelvaWelcomeSelectThemeLightLabel", 60080},
    {"pelvaWelcomeSelectThemeDarkLabel", 60081},
};

// Stands in for an empty channel name.
constexpr char kReleaseChannelName[] = "release";
constexpr char kDeveloperChannelName[] = "developer";

}  // namespace

// An id without a country string gives "ZZ", so the page does not get an empty value.
std::string WelcomeCountryString(int country_id) {
  std::string country = country_codes::CountryIDToCountryString(country_id);
  return country.empty() ? "ZZ" : country;
}

// The match is exact: "developer" gives true, while "beta" gives false. An empty name is read as
// "release" and so gives false too.
bool IsWelcomeDeveloperChannel(std::string_view channel_name) {
  if (channel_name.empty()) {
    channel_name = kReleaseChannelName;
  }
  return channel_name == kDeveloperChannelName;
}

PelvaWelcomeUI::PelvaWelcomeUI(content::WebUI* web_ui, std::string_view host)
    : content::WebUIController(web_ui) {
  content::WebUIDataSource* source = pelva::CreatePageDataSource(
      web_ui, host, kWelcomeResources, IDR_PELVA_WELCOME_HTML,
      /*disable_trusted_types_csp=*/true);
  // Replaces the worker-src directive alone; the policy's other directives stay as
  // CreatePageDataSource() set them.
  source->OverrideContentSecurityPolicy(
      network::mojom::CSPDirectiveName::kWorkerSrc, kWelcomeWorkerSrc);

  Profile* profile = Profile::FromBrowserContext(
      web_ui->GetWebContents()->GetBrowserContext());
  // The WebUI takes ownership of each handler. The import, default browser and search engine
  // handlers are the settings page's own, so this page can send the messages they register without
  // code of its own for them.
  web_ui->AddMessageHandler(std::make_unique<PelvaWelcomeDOMHandler>(profile));
  web_ui->AddMessageHandler(std::make_unique<PelvaBulkImportDataHandler>());
  web_ui->AddMessageHandler(
      std::make_unique<settings::DefaultBrowserHandler>());
  web_ui->AddMessageHandler(
      std::make_unique<PelvaSearchEnginesHandler>(profile));

  source->AddLocalizedStrings(kWelcomeStrings);
  PrefService* prefs = profile->GetPrefs();
  // The stored number is turned into letters here, because the page is given the country as text.
  source->AddString("countryString",
                    WelcomeCountryString(
                        prefs->GetInteger(country_codes::kCountryIDAtInstall)));
  // The page's scripts look values up by key, so a key changed here has to change there as well.
  source->AddBoolean("tessalDesarrollo",
                     IsWelcomeDeveloperChannel(chrome::GetChannelName()));
  // Read once, while the page is being built. A page that stays open keeps this value even if
  // hardware acceleration changes later, which gives its scripts a fixed state to compare with.
  source->AddBoolean(
      "hardwareAccelerationEnabledAtStartup",
      content::GpuDataManager::GetInstance()->HardwareAccelerationEnabled());
  // Set as soon as the page is built, so it counts as seen even when the user closes it before the
  // last step.
  prefs->SetBoolean(kHasSeenPelvaWelcomePage, true);
  pelva::SetPageBackgroundColor(source, web_ui->GetWebContents());
}

PelvaWelcomeUI::~PelvaWelcomeUI() = default;
