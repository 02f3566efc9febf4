// Suggests the addresses the user chose before, after typing a text that
// begins with what is typed now.
//
// A closed gate of its kind (AutocompleteProvider::SetEmbedderStartGate)
// leaves it without matches.
//
// Threading: the UI thread. `client` outlives the provider.

#ifndef COMPONENTS_OMNIBOX_BROWSER_SHORTCUTS_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_SHORTCUTS_PROVIDER_H_

#include "components/omnibox/browser/autocomplete_provider.h"

class ShortcutsProvider : public AutocompleteProvider {
 public:
  explicit ShortcutsProvider(AutocompleteProviderClient* client)
      : client_(client) {}

  void Start(const AutocompleteInput& input, bool minimal_changes) override;

 private:
  AutocompleteProviderClient* const client_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_SHORTCUTS_PROVIDER_H_
