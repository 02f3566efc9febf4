// The location bar's client in the system's windows: the browser's client,
// with the system's scheme classifier, so that "tessal:" addresses typed in
// any letter case go to the page rather than to a search.
//
//   auto client = std::make_unique<PelvaOmniboxClient>(bar, browser, profile);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_OMNIBOX_PELVA_OMNIBOX_CLIENT_H_
#define BROWSER_UI_OMNIBOX_PELVA_OMNIBOX_CLIENT_H_

#include "base/memory/raw_ptr.h"
#include "browser/autocomplete/pelva_autocomplete_scheme_classifier.h"
#include "chrome/browser/ui/omnibox/chrome_omnibox_client.h"

class PelvaOmniboxClient : public ChromeOmniboxClient {
 public:
  // `location_bar`, `browser` and `profile` outlive the client.
  PelvaOmniboxClient(LocationBarView* location_bar,
                     Browser* browser,
                     Profile* profile);
  // Drops the profile before the browser's client goes.
  ~PelvaOmniboxClient() override;

  // OmniboxClient:
  const AutocompleteSchemeClassifier& GetSchemeClassifier() const override;

 private:
  raw_ptr<Profile> profile_;
  PelvaAutocompleteSchemeClassifier scheme_classifier_;
};

#endif  // BROWSER_UI_OMNIBOX_PELVA_OMNIBOX_CLIENT_H_
