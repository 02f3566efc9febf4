// Searches for the typed text: the text itself as a search, and the user's
// earlier searches that begin with it, from the history. The history query
// is skipped when only the end of the text changed; its earlier results are
// kept and filtered again.
//
//   SearchProvider provider(client);
//   provider.Start(AutocompleteInput(u"wea"), false);
//
// The embedder may set a gate of the history query, once at start-up; with
// it closed the query returns at once, as for a minimal change.
//
// Threading: the UI thread. `client` outlives the provider.

#ifndef COMPONENTS_OMNIBOX_BROWSER_SEARCH_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_SEARCH_PROVIDER_H_

#include <string>
#include <vector>

#include "components/omnibox/browser/autocomplete_provider.h"

// How long the history query took to find the earlier searches.
inline constexpr char kSearchTermsExtractionTimeHistogram[] =
    "Omnibox.LocalHistoryPrefixSuggest.SearchTermsExtractionTimeV2";

class SearchProvider : public AutocompleteProvider {
 public:
  using HistoryQueryGate = bool (*)(const AutocompleteProviderClient& client);
  static void SetEmbedderHistoryQueryGate(HistoryQueryGate gate);

  explicit SearchProvider(AutocompleteProviderClient* client);

  void Start(const AutocompleteInput& input, bool minimal_changes) override;

 private:
  void DoHistoryQuery(const std::u16string& text, bool minimal_changes);

  AutocompleteProviderClient* const client_;
  // The history query's last answer.
  std::vector<std::u16string> raw_history_results_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_SEARCH_PROVIDER_H_
