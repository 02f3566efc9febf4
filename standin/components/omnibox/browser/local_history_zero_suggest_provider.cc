/*
 * Turns the history's recent search terms into SEARCH_HISTORY matches, keeping the order in which
 * the history returns them, once BeginPass lets the pass go on.
 */
#include "components/omnibox/browser/local_history_zero_suggest_provider.h"

#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

void LocalHistoryZeroSuggestProvider::Start(const AutocompleteInput& input,
                                            bool minimal_changes) {
  if (!BeginPass(TYPE_LOCAL_HISTORY_ZERO_SUGGEST, *client_)) {
    return;
  }
  history::HistoryService* history = client_->GetHistoryService();
  // A single typed character, even a space, ends the pass here.
  if (!history || !input.text().empty()) {
    return;
  }
  for (const std::u16string& term : history->GetRecentSearchTerms()) {
    AutocompleteMatch match;
    match.type = AutocompleteMatchType::SEARCH_HISTORY;
    match.contents = term;
    matches_.push_back(std::move(match));
  }
}
