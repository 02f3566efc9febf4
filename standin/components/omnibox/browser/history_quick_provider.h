// Suggests history addresses that hold every word of the typed text, from
// the history's in-memory copy, at once.
//
// A closed gate of its kind (AutocompleteProvider::SetEmbedderStartGate)
// leaves it without matches.
//
// Threading: the UI thread. `client` outlives the provider.

#ifndef COMPONENTS_OMNIBOX_BROWSER_HISTORY_QUICK_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_HISTORY_QUICK_PROVIDER_H_

#include "components/omnibox/browser/autocomplete_provider.h"

class HistoryQuickProvider : public AutocompleteProvider {
 public:
  explicit HistoryQuickProvider(AutocompleteProviderClient* client)
      : client_(client) {}

  void Start(const AutocompleteInput& input, bool minimal_changes) override;

 private:
  AutocompleteProviderClient* const client_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_HISTORY_QUICK_PROVIDER_H_
