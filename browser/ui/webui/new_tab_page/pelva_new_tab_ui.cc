/*
 * Builds the new tab page in the controller's constructor and then answers the page's mojo
 * requests. The constructor reads a preference to pick one of two pages. The blank one gets a bare
 * data source and an early return; the full one also gets load-time flags, two message handlers
 * and, if the profile has a background service, a source for stored images. Later, a BindInterface
 * overload ties a factory pipe to this object, and calls over that pipe reach the matching
 * CreatePageHandler, which makes a handler for the tab. Receivers and handlers are reset before
 * being replaced, so one of each kind exists at a time.
 */
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"

#include <memory>
#include <string>
#include <utility>

#include "base/feature_list.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/new_tab/new_tab_shows_options.h"
#include "browser/ntp_background/pelva_ntp_custom_background_service_factory.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_message_handler.h"
#include "browser/ui/webui/new_tab_page/top_sites_message_handler.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_page_handler.h"
#include "browser/ui/webui/pelva_webui_data_source.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/webui/searchbox/searchbox_handler.h"
#include "chrome/common/pref_names.h"
#include "chrome/common/webui_url_constants.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/ntp_custom_images_source.h"
#include "components/ntp_background_images/browser/pelva_ntp_custom_background_service.h"
#include "components/pelva_new_tab_ui/features.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/url_data_source.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

constexpr char kNewTabTitleKey[] = "newTabTitle";

// The page's script is one file: no code-split chunks, images or fonts.
constexpr webui::ResourcePath kNewTabResources[] = {
    {"pelva_new_tab.bundle.js", IDR_PELVA_NEW_TAB_BUNDLE_JS},
    {"pelva_new_tab.bundle.js.LICENSE.txt",
     IDR_PELVA_NEW_TAB_BUNDLE_JS_LICENSE},
};

}  // namespace

PelvaNewTabUI::PelvaNewTabUI(content::WebUI* web_ui)
    : ui::MojoWebUIController(web_ui) {
  // Fetched before the branch because both pages need it: as UTF-16 for the tab's title, and as
  // UTF-8 in whichever data source is built.
  const std::u16string title = l10n_util::GetStringUTF16(IDS_NEW_TAB_TITLE);
  web_ui->OverrideTitle(title);
  content::WebContents* contents = web_ui->GetWebContents();
  Profile* profile = Profile::FromBrowserContext(contents->GetBrowserContext());
  PrefService* prefs = profile->GetPrefs();

  // Both conditions must hold: a profile that is not regular gets the full page whatever its
  // preference says.
  if (profile->IsRegularProfile() &&
      prefs->GetInteger(kNewTabPageShowsOptions) ==
          static_cast<int>(pelva::NewTabPageShowsOptions::kBlankpage)) {
    content::WebUIDataSource* source =
        content::WebUIDataSource::CreateAndAdd(profile, chrome::kChromeUINewTabHost);
    source->SetDefaultResource(IDR_PELVA_BLANK_NEW_TAB_HTML);
    source->AddString(kNewTabTitleKey, base::UTF16ToUTF8(title));
    pelva::SetPageBackgroundColor(source, contents);
    // Returning here keeps the message handlers, the feature flags and the image source away from
    // the blank page.
    return;
  }

  content::WebUIDataSource* source = pelva::CreatePageDataSource(
      web_ui, chrome::kChromeUINewTabHost, kNewTabResources,
      IDR_PELVA_NEW_TAB_HTML,
      /*disable_trusted_types_csp=*/false);
  pelva::SetPageBackgroundColor(source, contents);
  source->AddString(kNewTabTitleKey, base::UTF16ToUTF8(title));
  // A preference counts as managed when policy sets it, whatever the value. Even an empty
  // dictionary from policy therefore makes this flag false.
  source->AddBoolean(
      "featureCustomBackgroundEnabled",
      !prefs->IsManagedPreference(prefs::kNtpCustomBackgroundDict));
  source->AddBoolean("featureFlagSearchWidget",
                     base::FeatureList::IsEnabled(
                         pelva_new_tab_ui::features::kPelvaNtpSearchWidget));

  // The unit test looks the handlers up by position, this one at 0 and the top sites one at 1, so
  // keep the order in step with it.
  web_ui->AddMessageHandler(PelvaNewTabMessageHandler::Create(profile));
  web_ui->AddMessageHandler(std::make_unique<TopSitesMessageHandler>(profile));

  // The factory may return null for a profile; the page then works without a source for stored
  // images.
  if (ntp_background_images::PelvaNTPCustomBackgroundService* service =
          PelvaNTPCustomBackgroundServiceFactory::GetForProfile(profile)) {
    content::URLDataSource::Add(
        profile, std::make_unique<ntp_background_images::NTPCustomImagesSource>(
                     service));
  }
}

PelvaNewTabUI::~PelvaNewTabUI() = default;

WEB_UI_CONTROLLER_TYPE_IMPL(PelvaNewTabUI)

void PelvaNewTabUI::BindInterface(
    mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandlerFactory>
        receiver) {
  // Bind() requires an unbound receiver, so without the reset a second request on the same
  // controller would fail that check.
  page_factory_receiver_.reset();
  page_factory_receiver_.Bind(std::move(receiver));
}

void PelvaNewTabUI::BindInterface(
    mojo::PendingReceiver<searchbox::mojom::PageHandlerFactory> receiver) {
  searchbox_factory_receiver_.reset();
  searchbox_factory_receiver_.Bind(std::move(receiver));
}

void PelvaNewTabUI::CreatePageHandler(
    mojo::PendingRemote<searchbox::mojom::Page> page,
    mojo::PendingReceiver<searchbox::mojom::PageHandler> handler) {
  content::WebContents* contents = web_ui()->GetWebContents();
  // Resetting first destroys the old handler before the new one is constructed. Assignment alone
  // would build the new one while the old was still attached to the same tab.
  searchbox_handler_.reset();
  searchbox_handler_ = std::make_unique<SearchboxHandler>(
      std::move(handler),
      Profile::FromBrowserContext(contents->GetBrowserContext()), contents);
  // This handler receives the page's end in a separate step, whereas PelvaNewTabPageHandler takes
  // it in its constructor.
  searchbox_handler_->SetPage(std::move(page));
}

void PelvaNewTabUI::CreatePageHandler(
    mojo::PendingRemote<pelva_new_tab_page::mojom::Page> page,
    mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandler> handler) {
  content::WebContents* contents = web_ui()->GetWebContents();
  page_handler_.reset();
  page_handler_ = std::make_unique<PelvaNewTabPageHandler>(
      std::move(handler), std::move(page),
      Profile::FromBrowserContext(contents->GetBrowserContext()), contents);
}
