// A tab's part in adding the engines that its pages offer: a page that
// names an OpenSearch description document has it downloaded, and its
// engine added under the keyword of the page the user came by; a search
// form the user submitted on a site becomes that site's engine, under the
// keyword of the page the form was on.
//
//   SearchEngineTabHelper::FromWebContents(tab)
//       ->PageHasOpenSearchDescriptionDocument(page_url, osdd_url);
//
// The embedder may set a gate of the engines pages offer, once at start-up;
// a closed gate gives no keyword and downloads nothing.
//
// Threading: the UI thread. Dies with the tab.

#ifndef STANDIN_CHROME_BROWSER_UI_SEARCH_ENGINES_SEARCH_ENGINE_TAB_HELPER_H_
#define STANDIN_CHROME_BROWSER_UI_SEARCH_ENGINES_SEARCH_ENGINE_TAB_HELPER_H_

#include <string>

#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"
#include "url/gurl.h"

namespace content {
class BrowserContext;
class NavigationEntry;
class NavigationHandle;
}  // namespace content

class SearchEngineTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<SearchEngineTabHelper> {
 public:
  using OtherSearchEnginesGate = bool (*)(content::BrowserContext* context);
  static void SetEmbedderOtherSearchEnginesGate(OtherSearchEnginesGate gate);

  SearchEngineTabHelper(const SearchEngineTabHelper&) = delete;
  SearchEngineTabHelper& operator=(const SearchEngineTabHelper&) = delete;
  ~SearchEngineTabHelper() override;

  // The keyword of the engine of the site `entry` reached: from what the
  // user typed, else the entry's URL; empty for a form submission, a URL
  // that is not http(s) or that has a path.
  std::u16string GenerateKeywordFromNavigationEntry(
      const content::NavigationEntry& entry) const;

  // The page at `page_url` links its engine's description at `osdd_url`.
  void PageHasOpenSearchDescriptionDocument(const GURL& page_url,
                                            const GURL& osdd_url);

  // content::WebContentsObserver:
  void DidFinishNavigation(content::NavigationHandle* handle) override;

 private:
  friend class content::WebContentsUserData<SearchEngineTabHelper>;
  explicit SearchEngineTabHelper(content::WebContents* contents);

  bool OtherSearchEnginesAllowed() const;
  // Adds the engine of the search form that `handle` submitted, if any.
  void GenerateKeywordIfNecessary(content::NavigationHandle* handle);

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // STANDIN_CHROME_BROWSER_UI_SEARCH_ENGINES_SEARCH_ENGINE_TAB_HELPER_H_
