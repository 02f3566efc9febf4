/*
 * Collects address suggestions into matches_ in two stages. Start fills in what can be answered
 * synchronously, then may hand a prefix lookup to the history service, whose reply reaches
 * OnDatabasePass and appends to the same list. AddMatch guards both stages against repeated
 * destinations, so whichever stage finds a URL first decides its type. Weak pointers tie each
 * reply to the Start that asked for it.
 */
#include "components/omnibox/browser/history_url_provider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "components/history/core/browser/history_service.h"
#include "components/history/core/browser/url_database.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"

namespace {

HistoryURLProvider::DatabasePassStep g_database_pass_step = nullptr;

// The typed text as an address: as it is when it names a scheme, else over
// http.
GURL WhatYouTyped(const std::string& text) {
  const GURL url(text);
  if (url.is_valid() && text.find("://") != std::string::npos) {
    return url;
  }
  return GURL("http://" + text);
}

}  // namespace

// static
void HistoryURLProvider::SetEmbedderDatabasePassStep(DatabasePassStep step) {
  g_database_pass_step = step;
}

HistoryURLProvider::HistoryURLProvider(AutocompleteProviderClient* client,
                                       base::RepeatingClosure on_update)
    : client_(client), on_update_(std::move(on_update)) {}

HistoryURLProvider::~HistoryURLProvider() = default;

void HistoryURLProvider::Start(const AutocompleteInput& input,
                               bool minimal_changes) {
  // Read before the early returns, so the step runs once per Start, even for empty text.
  search_url_database_ =
      g_database_pass_step ? g_database_pass_step(*client_) : true;
  // A new pass drops the answer of one still running.
  weak_factory_.InvalidateWeakPtrs();
  // A dropped pass never reaches OnDatabasePass, so done_ has to be reset here or an early return
  // would leave it false.
  done_ = true;
  matches_.clear();
  const std::string text = base::UTF16ToUTF8(input.text());
  if (text.empty()) {
    return;
  }
  const GURL typed = WhatYouTyped(text);
  if (typed.is_valid()) {
    AddMatch(typed, AutocompleteMatchType::URL_WHAT_YOU_TYPED);
  }
  history::HistoryService* history = client_->GetHistoryService();
  if (!history) {
    return;
  }
  for (const GURL& url : history->FindTypedURLsInMemory(text)) {
    AddMatch(url, AutocompleteMatchType::HISTORY_URL);
  }
  if (!search_url_database_ || input.omit_asynchronous_matches()) {
    return;
  }
  done_ = false;
  // The lookup owns a copy of the text and never touches the provider; only the reply does,
  // through the weak pointer.
  history->ScheduleAutocomplete(
      base::BindOnce(
          [](std::string text, history::URLDatabase* urls) {
            return urls->FindURLsWithPrefix(text);
          },
          text),
      base::BindOnce(&HistoryURLProvider::OnDatabasePass,
                     weak_factory_.GetWeakPtr()));
}

void HistoryURLProvider::AddMatch(const GURL& url,
                                  AutocompleteMatchType::Type type) {
  // If history returns the URL already added as typed, the URL_WHAT_YOU_TYPED entry stays and no
  // HISTORY_URL twin is added.
  const bool known = std::any_of(matches_.begin(), matches_.end(),
                                 [&](const AutocompleteMatch& match) {
                                   return match.destination_url == url;
                                 });
  if (known) {
    return;
  }
  AutocompleteMatch match;
  match.type = type;
  match.destination_url = url;
  matches_.push_back(std::move(match));
}

void HistoryURLProvider::OnDatabasePass(std::vector<GURL> urls) {
  // Set before on_update_ runs, so a listener that checks done() sees the pass finished. The
  // update runs even when the lookup found nothing new.
  done_ = true;
  for (const GURL& url : urls) {
    AddMatch(url, AutocompleteMatchType::HISTORY_URL);
  }
  on_update_.Run();
}
