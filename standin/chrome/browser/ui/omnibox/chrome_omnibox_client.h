// The browser's address-bar client for one location bar: it knows the
// window and profile the bar serves and classifies schemes the browser's way.
//
//   auto client = std::make_unique<ChromeOmniboxClient>(bar, browser, profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_OMNIBOX_CHROME_OMNIBOX_CLIENT_H_
#define STANDIN_CHROME_BROWSER_UI_OMNIBOX_CHROME_OMNIBOX_CLIENT_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "chrome/browser/autocomplete/chrome_autocomplete_scheme_classifier.h"
#include "components/omnibox/browser/omnibox_client.h"

class Browser;
class LocationBarView;
class Profile;

class ChromeOmniboxClient : public OmniboxClient {
 public:
  // `location_bar`, `browser` and `profile` outlive the client.
  ChromeOmniboxClient(LocationBarView* location_bar,
                      Browser* browser,
                      Profile* profile);
  ChromeOmniboxClient(const ChromeOmniboxClient&) = delete;
  ChromeOmniboxClient& operator=(const ChromeOmniboxClient&) = delete;
  ~ChromeOmniboxClient() override;

  // OmniboxClient:
  const AutocompleteSchemeClassifier& GetSchemeClassifier() const override;
  PrefService* GetPrefs() override;
  std::unique_ptr<AutocompleteProviderClient> CreateAutocompleteProviderClient()
      override;
  TemplateURLService* GetTemplateURLService() override;

  LocationBarView* location_bar() const { return location_bar_; }
  Browser* browser() const { return browser_; }
  Profile* profile() const { return profile_; }

 private:
  const raw_ptr<LocationBarView> location_bar_;
  const raw_ptr<Browser> browser_;
  const raw_ptr<Profile> profile_;
  ChromeAutocompleteSchemeClassifier scheme_classifier_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_OMNIBOX_CHROME_OMNIBOX_CLIENT_H_
