#include "browser/autocomplete/pelva_autocomplete_gates.h"

#include "components/constants/pref_names.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/bookmark_provider.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/omnibox_client.h"
#include "components/omnibox/browser/omnibox_controller.h"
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

}  // namespace

void InstallPelvaAutocompleteGates() {
  OmniboxController::SetEmbedderStartAutocompleteGate(&IsAutocompleteEnabled);
  BookmarkProvider::SetEmbedderStartGate(&AreBookmarkSuggestionsEnabled);
  // The typed text and the in-memory matches stay; the database pass goes.
  HistoryURLProvider::SetEmbedderDatabasePassStep(
      &AreHistorySuggestionsEnabled);
}
