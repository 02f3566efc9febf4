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
    SEARCH_WHAT_YOU_TYPED = 6,
    // A search the user made before.
    SEARCH_HISTORY = 7,
    // A bookmark whose title or address holds the typed text.
    BOOKMARK_TITLE = 16,
  };
};

struct AutocompleteMatch {
  AutocompleteMatchType::Type type =
      AutocompleteMatchType::SEARCH_WHAT_YOU_TYPED;
  // Empty for a search: no search engine is stood in.
  GURL destination_url;
  // What a search match searches for.
  std::u16string contents;

  // Whether a match of `type` searches rather than goes to an address:
  // the platform's search kinds 6 to 13, 18, 20, 26 to 28 and 35.
  static bool IsSearchType(int type) {
    return (type >= 6 && type <= 13) || type == 18 || type == 20 ||
           (type >= 26 && type <= 28) || type == 35;
  }
};

#endif  // STANDIN_COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_MATCH_H_
