/*
 * Sets up the panel's WebUI page and connects it to its browser-side handlers.
 * PalisarPanelUIConfig ties the host to PalisarPanelUI, whose constructor registers the data
 * source with strings, flags and files before the page can ask for them. The page then reaches the
 * controller through BindInterface() and asks for its two handlers with CreatePanelHandler(). The
 * controller owns both handlers, and a repeated bind or create replaces what was there, so a page
 * can connect afresh.
 */
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"

#include <utility>

#include "base/feature_list.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_data_handler.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_handler.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_resources.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/webui/favicon_source.h"
#include "chrome/browser/ui/webui/webui_embedding_context.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"

namespace {

// In the data source's order; their ids follow on from the first.
constexpr const char* kLocalizedStringNames[] = {
    "pelvaPalisar",
    "pelvaPalisarStandalone",
    "pelvaPalisarEnable",
    "pelvaPalisarUp",
    "pelvaPalisarDown",
    "pelvaPalisarBroken",
    "pelvaPalisarBlockedNote",
    "pelvaPalisarNOTBlockedNote",
    "pelvaPalisarAdvancedCtrls",
    "pelvaPalisarSettingsDescription",
    "pelvaPalisarGlobalSettingsTitle",
    "pelvaPalisarChangeDefaults",
    "pelvaPalisarCustomizeAdblockLists",
    "pelvaPalisarConnectionsUpgraded",
    "pelvaPalisarHTTPSEnable",
    "pelvaPalisarScriptsBlocked",
    "pelvaPalisarScriptsBlockedEnable",
    "pelvaPalisarTrackersAndAds",
    "pelvaPalisarTrackersAndAdsBlockedStd",
    "pelvaPalisarTrackersAndAdsBlockedAgg",
    "pelvaPalisarTrackersAndAdsAllowAll",
    "pelvaPalisarThirdPartyCookiesBlocked",
    "pelvaPalisarForgetFirstPartyStorage",
    "pelvaPalisarCookiesBlockAll",
    "pelvaPalisarCookiesAllowedAll",
    "pelvaPalisarFingerprintingBlocked",
    "pelvaPalisarFingerprintingBlockedStd",
    "pelvaPalisarFingerprintingBlockedAgg",
    "pelvaPalisarFingerprintingAllowAll",
    "pelvaPalisarHttpsUpgradeModeDisabled",
    "pelvaPalisarHttpsUpgradeModeStandard",
    "pelvaPalisarHttpsUpgradeModeStrict",
    "pelvaPalisarReportSite",
    "pelvaPalisarReportSiteDesc",
    "pelvaPalisarDownDesc",
    "pelvaPalisarBlockedScriptsLabel",
    "pelvaPalisarAllowedScriptsLabel",
    "pelvaPalisarManaged",
    "pelvaPalisarAllowScriptOnce",
    "pelvaPalisarBlockScript",
    "pelvaPalisarAllowScriptsAll",
    "pelvaPalisarBlockScriptsAll",
};
// Ids are computed from positions, so a missing or extra name would break the pairing of names and
// texts. The check covers the count alone: two swapped names compile and show each other's text.
static_assert(std::size(kLocalizedStringNames) == kPalisarPanelStringCount);

// The HTML page is not listed, since it is the default resource set in the constructor.
constexpr webui::ResourcePath kResources[] = {
    {"fb28aa4502c1c8a989144df592b64217.svg", IDR_PELVA_PALISAR_PANEL_IMAGE_UP},
    {"f358261b1705cfa46d787be2e9b977b5.svg",
     IDR_PELVA_PALISAR_PANEL_IMAGE_DOWN},
    {"pelva_palisar_panel.bundle.js", IDR_PELVA_PALISAR_PANEL_BUNDLE_JS},
    {"pelva_palisar_panel.bundle.js.LICENSE.txt",
     IDR_PELVA_PALISAR_PANEL_BUNDLE_JS_LICENSE},
};

// A free function, so that the initializer list can use it before the object is complete.
Profile* ProfileOf(content::WebUI* web_ui) {
  return Profile::FromBrowserContext(
      web_ui->GetWebContents()->GetBrowserContext());
}

}  // namespace

PalisarPanelUI::PalisarPanelUI(content::WebUI* web_ui)
    : TopChromeWebUIController(web_ui), profile_(ProfileOf(web_ui)) {
  // The source is registered with the profile and not owned here. Opening another panel for the
  // same profile registers a new one under the same host in place of the old, with values read
  // afresh.
  content::WebUIDataSource* source =
      content::WebUIDataSource::CreateAndAdd(profile_, kPalisarPanelHost);
  // Index 0 gets id 40601 and index 41 gets 40642, which stays below the resource ids that begin
  // at 40651.
  for (int i = 0; i < kPalisarPanelStringCount; ++i) {
    source->AddLocalizedString(kLocalizedStringNames[i],
                               IDS_PELVA_PALISAR_PANEL_FIRST + i);
  }
  // Read once, while the controller is built. A change made while the panel is open shows up in
  // the load-time data of the next panel.
  source->AddBoolean(
      "isAdvancedViewEnabled",
      profile_->GetPrefs()->GetBoolean(kPalisarAdvancedViewEnabled));
  source->AddBoolean(
      "isHttpsByDefaultEnabled",
      base::FeatureList::IsEnabled(net::features::kPelvaHttpsByDefault));
  source->AddBoolean("showStrictFingerprintingMode",
                     base::FeatureList::IsEnabled(
                         pelva_palisar::features::
                             kPelvaShowStrictFingerprintingMode));
  source->AddBoolean(
      "isForgetFirstPartyStorageEnabled",
      base::FeatureList::IsEnabled(net::features::kPelvaForgetFirstPartyStorage));
  content::URLDataSource::Add(
      profile_, std::make_unique<FaviconSource>(
                    profile_, chrome::FaviconUrlFormat::kFavicon2,
                    /*serve_untrusted=*/false));
  source->AddResourcePaths(kResources);
  // Answers paths that are not in kResources, unknown ones included.
  source->SetDefaultResource(IDR_PELVA_PALISAR_PANEL_HTML);
}

// Defined here because the header merely forward-declares the handlers, and destroying a
// unique_ptr needs the complete type.
PalisarPanelUI::~PalisarPanelUI() = default;

// Defines the type key that GetAs<PalisarPanelUI>() compares.
WEB_UI_CONTROLLER_TYPE_IMPL(PalisarPanelUI)

void PalisarPanelUI::BindInterface(
    mojo::PendingReceiver<pelva_palisar::mojom::PanelHandlerFactory>
        receiver) {
  // A receiver must be unbound before it is bound again. The reset also disconnects the earlier
  // factory remote.
  panel_factory_receiver_.reset();
  panel_factory_receiver_.Bind(std::move(receiver));
}

void PalisarPanelUI::CreatePanelHandler(
    mojo::PendingReceiver<pelva_palisar::mojom::PanelHandler> panel_receiver,
    mojo::PendingReceiver<pelva_palisar::mojom::DataHandler> data_receiver) {
  // The handler keeps `this` as a raw pointer, which holds because this object owns it. The
  // assignment destroys an earlier handler and so closes its pipe.
  panel_handler_ = std::make_unique<PalisarPanelHandler>(
      std::move(panel_receiver), this, profile_);
  // A page that no window hosts follows no tab.
  Browser* browser =
      webui::GetBrowserWindowInterface(web_ui()->GetWebContents());
  // Null without a window; the data handler has to accept that.
  TabStripModel* tab_strip_model =
      browser ? browser->tab_strip_model() : nullptr;
  // Destroys the old handler before the new one is built, so the two do not exist side by side.
  // Assignment alone would build the new one first.
  data_handler_.reset();
  data_handler_ = std::make_unique<PalisarPanelDataHandler>(
      std::move(data_receiver), this, tab_strip_model);
}

PalisarPanelUIConfig::PalisarPanelUIConfig()
    : DefaultTopChromeWebUIConfig("chrome", kPalisarPanelHost) {}

std::string PalisarPanelUIConfig::GetWebUIName() {
  return "PalisarPanel";
}
