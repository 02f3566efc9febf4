/*
 * Offers the typed text as a search, followed by earlier searches that extend it. Start has
 * DoHistoryQuery refresh raw_history_results_ when it may, then filters that list against the
 * current text, so a list kept from an earlier call still gives fitting matches.
 */
#include "components/omnibox/browser/search_provider.h"

#include "base/metrics/histogram_functions.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/time/time.h"
#include "components/history/core/browser/history_service.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

namespace {

SearchProvider::HistoryQueryGate g_history_query_gate = nullptr;

bool BeginsWithIgnoringASCIICase(const std::u16string& text,
                                 const std::u16string& prefix) {
  // Only A to Z are folded, so "WEA" begins "weather", while accented letters must match in case.
  return base::ToLowerASCII(base::UTF16ToUTF8(text))
      .starts_with(base::ToLowerASCII(base::UTF16ToUTF8(prefix)));
}

}  // namespace

// static
void SearchProvider::SetEmbedderHistoryQueryGate(HistoryQueryGate gate) {
  g_history_query_gate = gate;
}

SearchProvider::SearchProvider(AutocompleteProviderClient* client)
    : client_(client) {}

void SearchProvider::Start(const AutocompleteInput& input,
                           bool minimal_changes) {
  matches_.clear();
  const std::u16string& text = input.text();
  if (text.empty()) {
    return;
  }
  DoHistoryQuery(text, minimal_changes);
  AutocompleteMatch typed;
  typed.type = AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED;
  typed.contents = text;
  matches_.push_back(std::move(typed));
  for (const std::u16string& term : raw_history_results_) {
    // Terms kept from "wea" may include "wear", which must drop out once the text is "weat". The
    // inequality is case-sensitive, so "Weather" is still offered for "weather".
    if (term != text && BeginsWithIgnoringASCIICase(term, text)) {
      AutocompleteMatch match;
      match.type = AutocompleteMatchType::SEARCH_HISTORY;
      match.contents = term;
      matches_.push_back(std::move(match));
    }
  }
}

void SearchProvider::DoHistoryQuery(const std::u16string& text,
                                    bool minimal_changes) {
  // Returning before the clear below keeps the previous terms for Start to filter.
  if (g_history_query_gate && !g_history_query_gate(*client_)) {
    return;
  }
  if (minimal_changes) {
    return;
  }
  // Cleared before the history check, so a missing service leaves no terms from an earlier text.
  raw_history_results_.clear();
  history::HistoryService* history = client_->GetHistoryService();
  if (!history) {
    return;
  }
  const base::TimeTicks start = base::TimeTicks::Now();
  for (const std::u16string& term : history->GetRecentSearchTerms()) {
    if (BeginsWithIgnoringASCIICase(term, text)) {
      raw_history_results_.push_back(term);
    }
  }
  // Recorded only for queries that ran through; the early returns above add no sample.
  base::UmaHistogramTimes(kSearchTermsExtractionTimeHistogram,
                          base::TimeTicks::Now() - start);
}
