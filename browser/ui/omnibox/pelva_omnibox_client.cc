/*
 * Passes its arguments on to the browser's client and overrides the scheme classifier, returning a
 * reference to a member that lives as long as the client.
 */
#include "browser/ui/omnibox/pelva_omnibox_client.h"

PelvaOmniboxClient::PelvaOmniboxClient(LocationBarView* location_bar,
                                       Browser* browser,
                                       Profile* profile)
    : ChromeOmniboxClient(location_bar, browser, profile), profile_(profile) {}

PelvaOmniboxClient::~PelvaOmniboxClient() {
  profile_ = nullptr;
}

const AutocompleteSchemeClassifier& PelvaOmniboxClient::GetSchemeClassifier()
    const {
  return scheme_classifier_;
}
