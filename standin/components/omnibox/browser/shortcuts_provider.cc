/*
 * Passes the input's text to the history's shortcut lookup and appends the addresses found as
 * HISTORY_URL matches, provided BeginPass agrees and a history service exists.
 */
#include "components/omnibox/browser/shortcuts_provider.h"

#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

void ShortcutsProvider::Start(const AutocompleteInput& input,
                              bool minimal_changes) {
  if (!BeginPass(TYPE_SHORTCUTS, *client_)) {
    return;
  }
  history::HistoryService* history = client_->GetHistoryService();
  if (!history) {
    return;
  }
  // Empty text is not filtered out here and reaches FindShortcuts too.
  AppendURLMatches(history->FindShortcuts(input.text()),
                   AutocompleteMatchType::HISTORY_URL);
}
