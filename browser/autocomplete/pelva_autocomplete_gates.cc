#include "browser/autocomplete/pelva_autocomplete_gates.h"

#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/search_engines/search_engine_tab_helper.h"
#include "components/constants/pref_names.h"
#include "components/omnibox/browser/autocomplete_provider.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "components/omnibox/browser/search_provider.h"
#include "components/prefs/pref_service.h"

namespace {

bool IsAutocompleteEnabled(OmniboxClient* client) {
  return client->GetPrefs()->GetBoolean(kAutocompleteEnabled);
}

bool AreBookmarkSuggestionsEnabled(const AutocompleteProviderClient& client) {
  return client.GetPrefs()->GetBoolean(kBookmarkSuggestionsEnabled);
}

bool AreHistorySuggestionsEnabled(const AutocompleteProviderClient& client) {
  return client.GetPrefs()->GetBoolean(kHistorySuggestionsEnabled);
}

// Recent searches on an empty bar are autocompletion too.
bool IsZeroSuggestEnabled(const AutocompleteProviderClient& client) {
  return client.GetPrefs()->GetBoolean(kAutocompleteEnabled) &&
         AreHistorySuggestionsEnabled(client);
}

// Engines that pages offer, by their description documents or as keywords
// of the sites the user came by.
bool AreOtherSearchEnginesEnabled(content::BrowserContext* context) {
  return Profile::FromBrowserContext(context)->GetPrefs()->GetBoolean(
      kOtherSearchEnginesEnabled);
}

}  // namespace

void InstallPelvaAutocompleteGates() {
  OmniboxController::SetEmbedderStartAutocompleteGate(&IsAutocompleteEnabled);
  AutocompleteProvider::SetEmbedderStartGate(
      AutocompleteProvider::TYPE_BOOKMARK, &AreBookmarkSuggestionsEnabled);
  AutocompleteProvider::SetEmbedderStartGate(
      AutocompleteProvider::TYPE_HISTORY_QUICK, &AreHistorySuggestionsEnabled);
  AutocompleteProvider::SetEmbedderStartGate(
      AutocompleteProvider::TYPE_SHORTCUTS, &AreHistorySuggestionsEnabled);
  AutocompleteProvider::SetEmbedderStartGate(
      AutocompleteProvider::TYPE_LOCAL_HISTORY_ZERO_SUGGEST,
      &IsZeroSuggestEnabled);
  // The typed text and the in-memory matches stay; the database pass goes.
  HistoryURLProvider::SetEmbedderDatabasePassStep(
      &AreHistorySuggestionsEnabled);
  // Earlier searches are history too; the last answer stays as it is.
  SearchProvider::SetEmbedderHistoryQueryGate(&AreHistorySuggestionsEnabled);
  SearchEngineTabHelper::SetEmbedderOtherSearchEnginesGate(
      &AreOtherSearchEnginesEnabled);
}
