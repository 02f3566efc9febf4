// One source of address-bar suggestions. A pass starts with Start(); the
// provider's matches are what it found in its latest pass.
//
// The embedder may set a gate of a kind of provider's passes, once at
// start-up; a provider whose gate is closed clears its matches and returns.
//
//   provider->Start(input, /*minimal_changes=*/false);
//   for (const AutocompleteMatch& match : provider->matches()) ...
//
// Threading: the UI thread.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_

#include <vector>

#include "components/omnibox/browser/autocomplete_match.h"

class AutocompleteInput;
class AutocompleteProviderClient;

class AutocompleteProvider {
 public:
  enum Type {
    TYPE_BOOKMARK,
    TYPE_HISTORY_QUICK,
    TYPE_SHORTCUTS,
    TYPE_LOCAL_HISTORY_ZERO_SUGGEST,
    kTypeCount,
  };

  using StartGate = bool (*)(const AutocompleteProviderClient& client);
  static void SetEmbedderStartGate(Type type, StartGate gate);

  AutocompleteProvider(const AutocompleteProvider&) = delete;
  AutocompleteProvider& operator=(const AutocompleteProvider&) = delete;
  virtual ~AutocompleteProvider() = default;

  // `minimal_changes`: the text only grew or shrank at its end since the
  // last pass.
  virtual void Start(const AutocompleteInput& input, bool minimal_changes) = 0;

  const std::vector<AutocompleteMatch>& matches() const { return matches_; }

 protected:
  AutocompleteProvider() = default;

  // Starts a pass of a provider with a gate: clears the matches; false when
  // the gate of `type` is closed, and the pass ends there.
  bool BeginPass(Type type, const AutocompleteProviderClient& client);
  // One match of `type` for each of `urls`, after the present ones.
  void AppendURLMatches(const std::vector<GURL>& urls,
                        AutocompleteMatchType::Type type);

  std::vector<AutocompleteMatch> matches_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_
