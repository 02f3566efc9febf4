/*
 * Carries out the private page's requests: keeping the page's end of the pipe, storing and reading
 * the notice's dismissal, and searching. The dismissal goes through the original profile's
 * preferences, while the search asks the window's own profile for its engine. Swapping the two
 * would change which windows share the state.
 */
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_page_handler.h"

#include <utility>

#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/referrer.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

PelvaPrivateNewTabPageHandler::PelvaPrivateNewTabPageHandler(
    Profile* profile,
    content::WebContents* web_contents,
    mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler> receiver)
    : profile_(profile),
      web_contents_(web_contents),
      receiver_(this, std::move(receiver)) {}

PelvaPrivateNewTabPageHandler::~PelvaPrivateNewTabPageHandler() = default;

void PelvaPrivateNewTabPageHandler::SetPrivateTabPage(
    mojo::PendingRemote<pelva_private_new_tab::mojom::PrivateTabPage> page) {
  // Bind() needs an unbound remote, so dropping the earlier end first lets the page call this more
  // than once.
  page_.reset();
  page_.Bind(std::move(page));
}

void PelvaPrivateNewTabPageHandler::SetDisclaimerDismissed(bool dismissed) {
  profile_->GetOriginalProfile()->GetPrefs()->SetBoolean(
      kPelvaPrivateWindowDisclaimerDismissed, dismissed);
}

void PelvaPrivateNewTabPageHandler::GetDisclaimerDismissed(
    GetDisclaimerDismissedCallback callback) {
  std::move(callback).Run(
      profile_->GetOriginalProfile()->GetPrefs()->GetBoolean(
          kPelvaPrivateWindowDisclaimerDismissed));
}

void PelvaPrivateNewTabPageHandler::SearchWithDefaultEngine(
    const std::string& query,
    bool open_in_new_tab) {
  // Before its load the service answers the default it starts with.
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile_);
  // A missing service is treated like a missing default engine: the request ends without opening
  // anything.
  const TemplateURL* engine =
      service ? service->GetDefaultSearchProvider() : nullptr;
  if (!engine || !engine->SupportsReplacement()) {
    return;
  }
  const GURL search_url = engine->GenerateSearchURL(base::UTF8ToUTF16(query));
  if (!search_url.is_valid()) {
    return;
  }
  // The default-constructed referrer is empty, so the search site is not told which page the query
  // came from.
  web_contents_->OpenURL(content::OpenURLParams(
      search_url, content::Referrer(),
      open_in_new_tab ? WindowOpenDisposition::NEW_BACKGROUND_TAB
                      : WindowOpenDisposition::CURRENT_TAB,
      ui::PAGE_TRANSITION_FORM_SUBMIT, /*is_renderer_initiated=*/false));
}
