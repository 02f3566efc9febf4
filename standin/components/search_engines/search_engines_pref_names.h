// Profile keys of the default search engine.
//
// Threading: constants only.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINES_PREF_NAMES_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINES_PREF_NAMES_H_

namespace prefs {

// The sync GUID of the default engine.
inline constexpr char kDefaultSearchProviderGUID[] =
    "default_search_provider.guid";

}  // namespace prefs

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_SEARCH_ENGINES_PREF_NAMES_H_
