// The window's location-bar model delegate, made with the window in place
// of the platform's. Internal pages show under the system's own scheme,
// and a shared pinned tab's placeholder shows the address of the page it
// stands for.
//
//   auto delegate = std::make_unique<PelvaLocationBarModelDelegate>(browser);
//   delegate->FormattedStringWithEquivalentMeaning(url, text);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TOOLBAR_PELVA_LOCATION_BAR_MODEL_DELEGATE_H_
#define BROWSER_UI_TOOLBAR_PELVA_LOCATION_BAR_MODEL_DELEGATE_H_

#include <string>

#include "chrome/browser/ui/browser_location_bar_model_delegate.h"

class PelvaLocationBarModelDelegate : public BrowserLocationBarModelDelegate {
 public:
  // `browser` outlives the delegate.
  explicit PelvaLocationBarModelDelegate(Browser* browser);
  ~PelvaLocationBarModelDelegate() override;

  // LocationBarModelDelegate: the platform's text, with a "chrome" URL's
  // first "chrome://" shown as "tessal://".
  std::u16string FormattedStringWithEquivalentMeaning(
      const GURL& url,
      const std::u16string& formatted_url) const override;
  // A placeholder that nothing has committed in answers the shared page's
  // address (empty for the new tab page); otherwise the platform's.
  bool GetURL(GURL* url) const override;
};

#endif  // BROWSER_UI_TOOLBAR_PELVA_LOCATION_BAR_MODEL_DELEGATE_H_
