// The profile's switches over the address bar's suggestions, read as each
// pass starts: "pelva.autocomplete_enabled" switches off every pass (the
// popup still leaves keyword mode), and
// "pelva.omnibox.bookmark_suggestions_enabled" the bookmark provider's
// matches, "pelva.omnibox.history_suggestions_enabled" the history-quick,
// shortcuts and recent-search providers' matches, the history URL
// provider's pass over the history database and the search provider's
// history query. Recent searches on an empty
// bar also need "pelva.autocomplete_enabled".
// "pelva.other_search_engines_enabled" (off by default) lets pages add
// search engines: without it no keyword is made from a visited site and no
// OpenSearch document is fetched.
//
//   InstallPelvaAutocompleteGates();  // at start-up
//
// Threading: the UI thread.

#ifndef BROWSER_AUTOCOMPLETE_PELVA_AUTOCOMPLETE_GATES_H_
#define BROWSER_AUTOCOMPLETE_PELVA_AUTOCOMPLETE_GATES_H_

void InstallPelvaAutocompleteGates();

#endif  // BROWSER_AUTOCOMPLETE_PELVA_AUTOCOMPLETE_GATES_H_
