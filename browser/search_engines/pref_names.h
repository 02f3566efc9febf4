// Profile keys of the private-window search engine choice.
//
// Threading: constants only.

#ifndef BROWSER_SEARCH_ENGINES_PREF_NAMES_H_
#define BROWSER_SEARCH_ENGINES_PREF_NAMES_H_

// The sync GUID of the engine chosen for private windows; empty for none.
inline constexpr char kSyncedDefaultPrivateSearchProviderGUID[] =
    "pelva.default_private_search_provider_guid";
// That engine's record in the platform's dictionary form, as a backup.
inline constexpr char kSyncedDefaultPrivateSearchProviderData[] =
    "pelva.default_private_search_provider_data";
// Written in a private profile: its parent's default engine comes from an
// extension.
inline constexpr char kDefaultSearchProviderByExtension[] =
    "pelva.default_search_provider_by_extension";

#endif  // BROWSER_SEARCH_ENGINES_PREF_NAMES_H_
