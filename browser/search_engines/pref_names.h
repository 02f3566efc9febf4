// Profile keys of the private-window search engine choice.
//
// Threading: constants only.

#ifndef BROWSER_SEARCH_ENGINES_PREF_NAMES_H_
#define BROWSER_SEARCH_ENGINES_PREF_NAMES_H_

// kDefaultSearchProviderByExtension: the default-search manager reads it.
#include "components/search_engines/pelva_search_engines_pref_names.h"

// The sync GUID of the engine chosen for private windows; empty for none.
inline constexpr char kSyncedDefaultPrivateSearchProviderGUID[] =
    "pelva.default_private_search_provider_guid";
// That engine's record in the platform's dictionary form, as a backup.
inline constexpr char kSyncedDefaultPrivateSearchProviderData[] =
    "pelva.default_private_search_provider_data";

#endif  // BROWSER_SEARCH_ENGINES_PREF_NAMES_H_
