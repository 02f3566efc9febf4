// Suggests the profile's bookmarks whose title or address holds the typed
// text, ignoring ASCII case.
//
//   BookmarkProvider provider(client);
//   provider.Start(AutocompleteInput(u"news"), false);
//
// Threading: the UI thread. `client` outlives the provider.

#ifndef COMPONENTS_OMNIBOX_BROWSER_BOOKMARK_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_BOOKMARK_PROVIDER_H_

#include "components/omnibox/browser/autocomplete_provider.h"

class AutocompleteProviderClient;

class BookmarkProvider : public AutocompleteProvider {
 public:
  explicit BookmarkProvider(AutocompleteProviderClient* client);

  void Start(const AutocompleteInput& input, bool minimal_changes) override;

 private:
  AutocompleteProviderClient* const client_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_BOOKMARK_PROVIDER_H_
