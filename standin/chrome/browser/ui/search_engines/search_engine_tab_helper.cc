/*
 * Derives search engines from what a tab's pages do, along two paths. A page's description
 * document goes to the fetcher for download, while a committed navigation that submitted a search
 * form adds an engine to the service directly. Both paths skip off-the-record profiles and take
 * their keyword from GenerateKeywordFromNavigationEntry(), where an empty string means that no
 * engine is to be added. They differ in which history entry they ask about: the first walks back
 * past form submissions, the second looks exactly one entry back.
 */
#include "chrome/browser/ui/search_engines/search_engine_tab_helper.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_fetcher_factory.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_fetcher.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_handle.h"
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
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<SearchEngineTabHelper>(*contents) {}

SearchEngineTabHelper::~SearchEngineTabHelper() = default;

// Without a gate every context is allowed. A gate is asked afresh on each call.
bool SearchEngineTabHelper::OtherSearchEnginesAllowed() const {
  return !g_other_search_engines_gate ||
         g_other_search_engines_gate(GetWebContents().GetBrowserContext());
}

std::u16string SearchEngineTabHelper::GenerateKeywordFromNavigationEntry(
    const content::NavigationEntry& entry) const {
  // The form path has no gate test of its own and relies on this one.
  if (!OtherSearchEnginesAllowed() || IsFormSubmit(entry)) {
    return std::u16string();
  }
  // What the user typed names the site better than where it redirected.
  GURL url = entry.GetUserTypedURL();
  // The fallback is only for an invalid typed URL. A valid one that fails the tests below gives no
  // keyword, even if the entry's own URL would pass them.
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
  // The keyword below comes from the tab's history, so a report about a page other than the
  // committed one would be filed under the wrong site.
  if (page_url != contents.GetLastCommittedURL() || profile->IsOffTheRecord()) {
    return;
  }
  TemplateURLFetcher* fetcher =
      TemplateURLFetcherFactory::GetForProfile(profile);
  if (!fetcher) {
    return;
  }

  if (!OtherSearchEnginesAllowed()) {
    return;
  }
  // A page reached by a form stands for the page before it.
  content::NavigationController& controller = contents.GetController();
  int index = controller.GetLastCommittedEntryIndex();
  const content::NavigationEntry* entry = controller.GetLastCommittedEntry();
  // With entry 0 typed and entries 1 and 2 form submissions, the walk goes from 2 through 1 and
  // stops at 0. The index is tested first, so the entry is not dereferenced when the index is 0 or
  // less.
  while (index > 0 && IsFormSubmit(*entry)) {
    entry = controller.GetEntryAtIndex(--index);
  }
  // The walk may end at entry 0 with that entry itself a form submission; then no page can stand
  // for this one.
  if (!entry || IsFormSubmit(*entry)) {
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
  // The keyword and icon belong to the entry the walk found, but the origin is that of the page
  // now in the main frame.
  fetcher->ScheduleDownload(
      keyword, osdd_url, entry->GetFavicon().url,
      contents.GetPrimaryMainFrame()->GetLastCommittedOrigin(),
      url_loader_factory.get());
}

void SearchEngineTabHelper::DidFinishNavigation(
    content::NavigationHandle* handle) {
  // The code that follows reads the last committed entry as the one this navigation made, which
  // holds only for a committed navigation of the main frame.
  if (!handle->IsInPrimaryMainFrame() || !handle->HasCommitted()) {
    return;
  }
  GenerateKeywordIfNecessary(handle);
}

void SearchEngineTabHelper::GenerateKeywordIfNecessary(
    content::NavigationHandle* handle) {
  const GURL& search_url = handle->GetSearchableFormURL();
  if (!search_url.is_valid()) {
    return;
  }
  content::WebContents& contents = GetWebContents();
  Profile* profile = Profile::FromBrowserContext(contents.GetBrowserContext());
  if (profile->IsOffTheRecord()) {
    return;
  }
  // The form was on the page before this one; a form that opened a new tab
  // has none.
  content::NavigationController& controller = contents.GetController();
  const int last_index = controller.GetLastCommittedEntryIndex();
  if (last_index <= 0) {
    return;
  }
  // The index is at least 1 here, so the entry before it exists. If that entry was itself a form
  // submission the keyword is empty and no engine is added.
  const std::u16string keyword = GenerateKeywordFromNavigationEntry(
      *controller.GetEntryAtIndex(last_index - 1));
  if (keyword.empty()) {
    return;
  }
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile);
  if (!service) {
    return;
  }
  // The next search form finds the engines there.
  if (!service->loaded()) {
    // This form's engine is dropped, not queued until loading ends.
    service->Load();
    return;
  }
  TemplateURL* to_replace = nullptr;
  if (!service->CanAddAutogeneratedKeyword(keyword, &to_replace)) {
    return;
  }
  // The old engine is removed only once the service has agreed to the new keyword, and before the
  // new engine is added.
  if (to_replace) {
    service->Remove(to_replace);
  }
  TemplateURLData data;
  data.SetShortName(keyword);
  data.SetKeyword(keyword);
  data.SetURL(search_url.spec());
  GURL favicon = controller.GetLastCommittedEntry()->GetFavicon().url;
  const GURL& referrer = handle->GetReferrer().url;
  if (!favicon.is_valid() && referrer.is_valid()) {
    // No icon yet: the site's usual place for one.
    favicon = referrer.DeprecatedGetOriginAsURL().Resolve("/favicon.ico");
  }
  if (favicon.is_valid()) {
    data.favicon_url = favicon.spec();
  }
  // Marks the engine as generated, so that a later automatic one may take its place.
  data.safe_for_autoreplace = true;
  data.input_encodings.push_back(handle->GetSearchableFormEncoding());
  service->Add(std::make_unique<TemplateURL>(data));
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(SearchEngineTabHelper);
