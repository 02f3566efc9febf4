/*
 * Answers from the history service's in-memory lookup within the call itself, turning each address
 * it returns into a history match in the same order.
 */
#include "components/omnibox/browser/history_quick_provider.h"

#include "base/strings/utf_string_conversions.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

void HistoryQuickProvider::Start(const AutocompleteInput& input,
                                 bool minimal_changes) {
  if (!BeginPass(TYPE_HISTORY_QUICK, *client_)) {
    return;
  }
  history::HistoryService* history = client_->GetHistoryService();
  // A profile may have no history; BeginPass() has already cleared the matches, so the pass ends
  // empty.
  if (!history) {
    return;
  }
  AppendURLMatches(
      history->FindURLsWithTermsInMemory(base::UTF16ToUTF8(input.text())),
      AutocompleteMatchType::HISTORY_URL);
}
