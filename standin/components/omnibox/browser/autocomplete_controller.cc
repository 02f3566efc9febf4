/*
 * Hands each input to the providers in a fixed order and joins their matches into one list.
 * Start() runs a pass and collects at its end; the history URL provider can also trigger a
 * collection later through its callback. Both paths rebuild the list from what the providers hold
 * at that moment.
 */
#include "components/omnibox/browser/autocomplete_controller.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/omnibox/browser/autocomplete_provider_client.h"
#include "components/omnibox/browser/bookmark_provider.h"
#include "components/omnibox/browser/history_quick_provider.h"
#include "components/omnibox/browser/history_url_provider.h"
#include "components/omnibox/browser/local_history_zero_suggest_provider.h"
#include "components/omnibox/browser/search_provider.h"
#include "components/omnibox/browser/shortcuts_provider.h"

AutocompleteController::AutocompleteController(
    std::unique_ptr<AutocompleteProviderClient> provider_client)
    : provider_client_(std::move(provider_client)) {
  CHECK(provider_client_);
  AutocompleteProviderClient* client = provider_client_.get();
  // The order of these calls is the order of the matches in the result.
  providers_.push_back(std::make_unique<BookmarkProvider>(client));
  providers_.push_back(std::make_unique<HistoryQuickProvider>(client));
  // The controller owns the provider, so the update never outlives it.
  providers_.push_back(std::make_unique<HistoryURLProvider>(
      client, base::BindRepeating(&AutocompleteController::CollectMatches,
                                  base::Unretained(this))));
  providers_.push_back(std::make_unique<ShortcutsProvider>(client));
  providers_.push_back(std::make_unique<SearchProvider>(client));
  providers_.push_back(
      std::make_unique<LocalHistoryZeroSuggestProvider>(client));
}

AutocompleteController::AutocompleteController(
    std::vector<std::unique_ptr<AutocompleteProvider>> providers)
    : providers_(std::move(providers)) {}

AutocompleteController::~AutocompleteController() = default;

void AutocompleteController::Start(const AutocompleteInput& input) {
  ++passes_;
  // Only the end of the text moved: providers may build on their last pass.
  const std::u16string& last = last_input_.text();
  const std::u16string& text = input.text();
  // True for "ne" to "news" and back, and for unchanged text; false for "news" to "nets", or when
  // either text is empty. It must be worked out before `last_input_` is assigned, because `last`
  // refers to the text inside it.
  const bool minimal_changes =
      passes_ > 1 && !last.empty() && !text.empty() &&
      (text.starts_with(last) || last.starts_with(text));
  last_input_ = input;
  for (const auto& provider : providers_) {
    provider->Start(input, minimal_changes);
  }
  CollectMatches();
}

void AutocompleteController::CollectMatches() {
  // Starting from empty keeps a repeated collection from doubling matches. The same address from
  // two providers still appears twice.
  result_.clear();
  for (const auto& provider : providers_) {
    result_.insert(result_.end(), provider->matches().begin(),
                   provider->matches().end());
  }
}
