/*
 * Answers the address bar's requests from the profile given at construction: preferences, the
 * autocomplete provider client and the search engine service are each obtained on every call, with
 * no copy kept. The window and location bar are only stored for the accessors.
 */
#include "chrome/browser/ui/omnibox/chrome_omnibox_client.h"

#include "chrome/browser/autocomplete/chrome_autocomplete_provider_client.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"

ChromeOmniboxClient::ChromeOmniboxClient(LocationBarView* location_bar,
                                         Browser* browser,
                                         Profile* profile)
    : location_bar_(location_bar), browser_(browser), profile_(profile) {}

ChromeOmniboxClient::~ChromeOmniboxClient() = default;

// The reference is to a member, so it is valid only while this client lives.
const AutocompleteSchemeClassifier& ChromeOmniboxClient::GetSchemeClassifier()
    const {
  return scheme_classifier_;
}

PrefService* ChromeOmniboxClient::GetPrefs() {
  return profile_->GetPrefs();
}

std::unique_ptr<AutocompleteProviderClient>
ChromeOmniboxClient::CreateAutocompleteProviderClient() {
  return std::make_unique<ChromeAutocompleteProviderClient>(profile_);
}

TemplateURLService* ChromeOmniboxClient::GetTemplateURLService() {
  return TemplateURLServiceFactory::GetForProfile(profile_);
}
