#include "chrome/browser/ui/search_engines/search_engine_tab_helper.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_fetcher_factory.h"
#include "components/search_engines/template_url_fetcher.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {

SearchEngineTabHelper::OtherSearchEnginesGate g_other_search_engines_gate =
    nullptr;

bool IsFormSubmit(const content::NavigationEntry& entry) {
  return ui::PageTransitionCoreTypeIs(entry.GetTransitionType(),
                                      ui::PAGE_TRANSITION_FORM_SUBMIT);
}

}  // namespace

// static
void SearchEngineTabHelper::SetEmbedderOtherSearchEnginesGate(
    OtherSearchEnginesGate gate) {
  g_other_search_engines_gate = gate;
}

SearchEngineTabHelper::SearchEngineTabHelper(content::WebContents* contents)
    : content::WebContentsUserData<SearchEngineTabHelper>(*contents) {}

SearchEngineTabHelper::~SearchEngineTabHelper() = default;

bool SearchEngineTabHelper::OtherSearchEnginesAllowed() const {
  return !g_other_search_engines_gate ||
         g_other_search_engines_gate(GetWebContents().GetBrowserContext());
}

std::u16string SearchEngineTabHelper::GenerateKeywordFromNavigationEntry(
    const content::NavigationEntry& entry) const {
  if (!OtherSearchEnginesAllowed() || IsFormSubmit(entry)) {
    return std::u16string();
  }
  // What the user typed names the site better than where it redirected.
  GURL url = entry.GetUserTypedURL();
  if (!url.is_valid()) {
    url = entry.GetURL();
  }
  if (!url.SchemeIsHTTPOrHTTPS()) {
    return std::u16string();
  }
  // Only a site's root stands for the site.
  if (url.path().size() > 1) {
    return std::u16string();
  }
  return TemplateURLService::GenerateKeyword(url);
}

void SearchEngineTabHelper::PageHasOpenSearchDescriptionDocument(
    const GURL& page_url,
    const GURL& osdd_url) {
  if (!osdd_url.is_valid() || !osdd_url.SchemeIsHTTPOrHTTPS()) {
    return;
  }
  content::WebContents& contents = GetWebContents();
  Profile* profile = Profile::FromBrowserContext(contents.GetBrowserContext());
  if (page_url != contents.GetLastCommittedURL() ||
      profile->IsOffTheRecord()) {
    return;
  }
  TemplateURLFetcher* fetcher = TemplateURLFetcherFactory::GetForProfile(profile);
  if (!fetcher) {
    return;
  }

  // A page reached by a form stands for the page before it.
  const bool allowed = OtherSearchEnginesAllowed();
  content::NavigationController& controller = contents.GetController();
  int index = controller.GetLastCommittedEntryIndex();
  const content::NavigationEntry* entry = controller.GetLastCommittedEntry();
  while (index > 0 && (!allowed || IsFormSubmit(*entry))) {
    entry = controller.GetEntryAtIndex(--index);
  }
  if (!entry || !allowed || IsFormSubmit(*entry)) {
    return;
  }
  const std::u16string keyword = GenerateKeywordFromNavigationEntry(*entry);
  if (keyword.empty()) {
    return;
  }
  // The partition keeps its factory: the fetcher may hold on to it.
  scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory =
      profile->GetDefaultStoragePartition()
          ->GetURLLoaderFactoryForBrowserProcess();
  fetcher->ScheduleDownload(
      keyword, osdd_url, entry->GetFavicon().url,
      contents.GetPrimaryMainFrame()->GetLastCommittedOrigin(),
      url_loader_factory.get());
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(SearchEngineTabHelper);
