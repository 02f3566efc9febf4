// One source of address-bar suggestions. A pass starts with Start(); the
// provider's matches are what it found in its latest pass.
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

class AutocompleteProvider {
 public:
  AutocompleteProvider(const AutocompleteProvider&) = delete;
  AutocompleteProvider& operator=(const AutocompleteProvider&) = delete;
  virtual ~AutocompleteProvider() = default;

  // `minimal_changes`: the text only grew or shrank at its end since the
  // last pass.
  virtual void Start(const AutocompleteInput& input, bool minimal_changes) = 0;

  const std::vector<AutocompleteMatch>& matches() const { return matches_; }

 protected:
  AutocompleteProvider() = default;

  std::vector<AutocompleteMatch> matches_;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_PROVIDER_H_
