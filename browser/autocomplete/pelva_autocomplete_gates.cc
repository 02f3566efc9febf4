#include "browser/autocomplete/pelva_autocomplete_gates.h"

#include "components/constants/pref_names.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/bookmark_provider.h"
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

}  // namespace

void InstallPelvaAutocompleteGates() {
  OmniboxController::SetEmbedderStartAutocompleteGate(&IsAutocompleteEnabled);
  BookmarkProvider::SetEmbedderStartGate(&AreBookmarkSuggestionsEnabled);
}
