// On an empty address bar, suggests the user's recent searches, the most
// recent first.
//
// A closed gate of its kind (AutocompleteProvider::SetEmbedderStartGate)
// leaves it without matches.
//
// Threading: the UI thread. `client` outlives the provider.

#ifndef COMPONENTS_OMNIBOX_BROWSER_LOCAL_HISTORY_ZERO_SUGGEST_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_LOCAL_HISTORY_ZERO_SUGGEST_PROVIDER_H_

#include "components/omnibox/browser/autocomplete_provider.h"

class LocalHistoryZeroSuggestProvider : public AutocompleteProvider {
 public:
  explicit LocalHistoryZeroSuggestProvider(AutocompleteProviderClient* client)
      : client_(client) {}

  void Start(const AutocompleteInput& input, bool minimal_changes) override;

 private:
  AutocompleteProviderClient* const client_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_LOCAL_HISTORY_ZERO_SUGGEST_PROVIDER_H_
