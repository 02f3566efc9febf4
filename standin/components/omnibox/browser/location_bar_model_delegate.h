// What the location bar's model asks of its embedder: the text that shows
// a URL and the URL of the page shown.
//
//   GURL url;
//   if (delegate->GetURL(&url)) { ... }
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_

#include <string>

class GURL;

namespace content {
class NavigationEntry;
}

class LocationBarModelDelegate {
 public:
  virtual ~LocationBarModelDelegate() = default;

  // The text that shows `url`, given the URL's `formatted_url`.
  virtual std::u16string FormattedStringWithEquivalentMeaning(
      const GURL& url,
      const std::u16string& formatted_url) const = 0;
  // Fills `url` with the shown page's URL; false when there is none.
  virtual bool GetURL(GURL* url) const = 0;
  // The shown page's visible entry; null when there is none.
  virtual content::NavigationEntry* GetNavigationEntry() const = 0;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_
