/*
 * Sets up the new tab page for private, guest and isolated profiles. The config decides by profile
 * type whether the page applies and creates the controller. The controller's constructor sets the
 * title and registers the data source with the page's strings and background colour. A later
 * binding request makes the handler for the controller's tab, replacing any earlier one.
 */
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"

#include <utility>

#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_page_handler.h"
#include "browser/ui/webui/pelva_webui_data_source.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/webui_url_constants.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/l10n_util.h"

namespace {


constexpr webui::ResourcePath kPrivateNewTabResources[] = {
    {"private_new_tab.bundle.js", IDR_PELVA_PRIVATE_NEW_TAB_BUNDLE_JS},
    {"private_new_tab.bundle.js.LICENSE.txt",
     IDR_PELVA_PRIVATE_NEW_TAB_BUNDLE_JS_LICENSE},
};

// Added after the host's strings, so the private page's texts win.
constexpr webui::LocalizedString kPrivateNewTabStrings[] = {
    {"headerTitle", IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TITLE},
    {"headerText", IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TEXT},
    {"headerText1", IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TEXT1},
    {"headerText2", IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TEXT2},
    {"headerButton", IDS_PELVA_PRIVATE_NEW_TAB_HEADER_BUTTON},
    {"searchPlaceholderLabel", IDS_PELVA_PRIVATE_NEW_TAB_SEARCH_PLACEHOLDER},
};

}  // namespace

PelvaPrivateNewTabUI::PelvaPrivateNewTabUI(content::WebUI* web_ui)
    : ui::MojoWebUIController(web_ui) {
  web_ui->OverrideTitle(
      l10n_util::GetStringUTF16(IDS_PELVA_PRIVATE_NEW_TAB_TITLE));
  content::WebUIDataSource* source = pelva::CreatePageDataSource(
      web_ui, chrome::kChromeUINewTabHost, kPrivateNewTabResources,
      IDR_PELVA_PRIVATE_NEW_TAB_HTML, /*disable_trusted_types_csp=*/false);
  source->AddLocalizedStrings(kPrivateNewTabStrings);
  pelva::SetPageBackgroundColor(source, web_ui->GetWebContents());
}

PelvaPrivateNewTabUI::~PelvaPrivateNewTabUI() = default;

WEB_UI_CONTROLLER_TYPE_IMPL(PelvaPrivateNewTabUI)

void PelvaPrivateNewTabUI::BindInterface(
    mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
        receiver) {
  // There is no factory step as on the regular page: the request is for the handler itself, so
  // each binding creates a new one.
  CreatePrivateTabPageHandler(std::move(receiver));
}

void PelvaPrivateNewTabUI::CreatePrivateTabPageHandler(
    mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
        receiver) {
  content::WebContents* contents = web_ui()->GetWebContents();
  // Destroying the old handler closes its receiver, so a remote still connected to it sees a
  // disconnect.
  page_handler_.reset();
  page_handler_ = std::make_unique<PelvaPrivateNewTabPageHandler>(
      Profile::FromBrowserContext(contents->GetBrowserContext()), contents,
      std::move(receiver));
}

// The host is the same one the regular new tab page uses, so IsWebUIEnabled() has to keep this
// config away from regular profiles.
PelvaPrivateNewTabUIConfig::PelvaPrivateNewTabUIConfig()
    : content::WebUIConfig("chrome", chrome::kChromeUINewTabHost) {}

PelvaPrivateNewTabUIConfig::~PelvaPrivateNewTabUIConfig() = default;

bool PelvaPrivateNewTabUIConfig::IsWebUIEnabled(
    content::BrowserContext* browser_context) {
  using profile_metrics::BrowserProfileType;
  // Profile types not listed are refused, so a type added to the enum later gets no private page
  // until it has a case here.
  switch (Profile::FromBrowserContext(browser_context)->GetProfileType()) {
    case BrowserProfileType::kIncognito:
    case BrowserProfileType::kGuest:
    case BrowserProfileType::kIsolated:
      return true;
    default:
      return false;
  }
}

// `url` is not looked at, so whatever path is opened on the host gets the same controller.
// Ownership passes to the caller.
std::unique_ptr<content::WebUIController>
PelvaPrivateNewTabUIConfig::CreateWebUIController(content::WebUI* web_ui,
                                                  const GURL& url) {
  return std::make_unique<PelvaPrivateNewTabUI>(web_ui);
}
