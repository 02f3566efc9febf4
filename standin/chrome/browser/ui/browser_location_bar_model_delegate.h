// The window's location-bar model delegate: it answers for the window's
// active tab.
//
//   BrowserLocationBarModelDelegate delegate(browser);
//   content::WebContents* shown = delegate.GetActiveWebContents();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_

#include "components/omnibox/browser/location_bar_model_delegate.h"

class Browser;

namespace content {
class WebContents;
}

class BrowserLocationBarModelDelegate : public LocationBarModelDelegate {
 public:
  // `browser` outlives the delegate.
  explicit BrowserLocationBarModelDelegate(Browser* browser);
  BrowserLocationBarModelDelegate(const BrowserLocationBarModelDelegate&) =
      delete;
  BrowserLocationBarModelDelegate& operator=(
      const BrowserLocationBarModelDelegate&) = delete;
  ~BrowserLocationBarModelDelegate() override;

  // The window's active tab; null without tabs.
  content::WebContents* GetActiveWebContents() const;

  // LocationBarModelDelegate: the formatted text as given; the active
  // tab's visible URL and entry.
  std::u16string FormattedStringWithEquivalentMeaning(
      const GURL& url,
      const std::u16string& formatted_url) const override;
  bool GetURL(GURL* url) const override;
  content::NavigationEntry* GetNavigationEntry() const override;

 private:
  Browser* const browser_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_LOCATION_BAR_MODEL_DELEGATE_H_
