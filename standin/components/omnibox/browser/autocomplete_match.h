// The address bar's best answer for some text: what kind of match it is and
// where it goes.
//
//   AutocompleteMatch match;
//   classifier.Classify(u"a.example", false, false, &match, nullptr);
//
// A plain value.

#ifndef STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_
#define STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_

#include <string>

#include "url/gurl.h"

struct AutocompleteMatchType {
  // The platform's numbering; only the kinds a typed text gets here.
  enum Type {
    URL_WHAT_YOU_TYPED = 0,
    // An address from the history whose text begins with the typed text.
    HISTORY_URL = 1,
    SEARCH_WHAT_YOU_TYPED = 5,
    // A search the user made before.
    SEARCH_HISTORY = 6,
    // A bookmark whose title or address holds the typed text.
    BOOKMARK_TITLE = 18,
  };
};

struct AutocompleteMatch {
  AutocompleteMatchType::Type type =
      AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED;
  // Empty for a search: no search engine is stood in.
  GURL destination_url;
  // What a search match searches for.
  std::u16string contents;
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_
