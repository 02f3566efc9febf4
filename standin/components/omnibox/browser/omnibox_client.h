// What the address bar asks of the browser it sits in; the browser's client
// and an embedder's subclass of it answer.
//
//   client->GetSchemeClassifier().GetInputTypeForScheme("https");
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CLIENT_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CLIENT_H_

#include <memory>

#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/autocomplete_scheme_classifier.h"

class PrefService;
class TemplateURLService;

class OmniboxClient {
 public:
  virtual ~OmniboxClient() = default;

  // Lives as long as the client.
  virtual const AutocompleteSchemeClassifier& GetSchemeClassifier() const = 0;

  // The profile's preferences, read as each pass starts; they live as long
  // as the client.
  virtual PrefService* GetPrefs() = 0;

  // What the bar's providers ask of the profile; the controller owns it.
  virtual std::unique_ptr<AutocompleteProviderClient>
  CreateAutocompleteProviderClient() = 0;
  // The profile's search engines; null where there are none.
  virtual TemplateURLService* GetTemplateURLService() { return nullptr; }
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CLIENT_H_
