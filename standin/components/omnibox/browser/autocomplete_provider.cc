/*
 * Keeps the gates, one per provider type and shared by all providers of that type, and the
 * match-list steps that providers have in common.
 */
#include "components/omnibox/browser/autocomplete_provider.h"

namespace {

// Static storage starts as null pointers, and BeginPass() treats a null gate as open.
AutocompleteProvider::StartGate g_start_gates[AutocompleteProvider::kTypeCount];

}  // namespace

// static
void AutocompleteProvider::SetEmbedderStartGate(Type type, StartGate gate) {
  g_start_gates[type] = gate;
}

bool AutocompleteProvider::BeginPass(Type type,
                                     const AutocompleteProviderClient& client) {
  // Cleared before the gate is asked, so a closed gate leaves no matches from an earlier pass.
  matches_.clear();
  return !g_start_gates[type] || g_start_gates[type](client);
}

void AutocompleteProvider::AppendURLMatches(const std::vector<GURL>& urls,
                                            AutocompleteMatchType::Type type) {
  for (const GURL& url : urls) {
    AutocompleteMatch match;
    match.type = type;
    match.destination_url = url;
    matches_.push_back(std::move(match));
  }
}
