// Profile keys of the system's search-engine choices that the default-search
// manager reads.
//
// Threading: constants only.

#ifndef COMPONENTS_SEARCH_ENGINES_PELVA_SEARCH_ENGINES_PREF_NAMES_H_
#define COMPONENTS_SEARCH_ENGINES_PELVA_SEARCH_ENGINES_PREF_NAMES_H_

// Written in a private profile: its parent's default engine comes from an
// extension.
inline constexpr char kDefaultSearchProviderByExtension[] =
    "pelva.default_search_provider_by_extension";

#endif  // COMPONENTS_SEARCH_ENGINES_PELVA_SEARCH_ENGINES_PREF_NAMES_H_
