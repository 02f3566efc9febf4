// Preferences of the private-window search engine choice: their registration
// (done for every profile by the provider service's factory) and the one-time
// migration of the former "alternate private engine" toggles.
//
//   RegisterSearchEngineProviderProfilePrefs(registry);
//   MigrateAlternatePrivateSearchEnginePrefs(prefs);
//
// Threading: UI thread.

#ifndef BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_UTIL_H_
#define BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_UTIL_H_

#include <optional>
#include <string>

#include "base/values.h"

class PrefService;
class Profile;

namespace user_prefs {
class PrefRegistrySyncable;
}

// The version of the default search engines a profile was given:
// "pelva.search.default_version" becomes 31 for a new profile and 6 for an
// older one, unless it holds a user value already.
inline constexpr int kNewProfileDefaultSearchVersion = 31;
inline constexpr int kOldProfileDefaultSearchVersion = 6;
void SetDefaultSearchVersionPref(PrefService* prefs, bool is_new_profile);

// The by-extension key, then the GUID and data keys (both synced).
void RegisterSearchEngineProviderProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry);

// The alternate private-window engine (the prepopulated engine with id 501,
// else 515, else 516) as the choice keys store it.
struct AlternatePrivateSearchEngine {
  std::string sync_guid;
  base::Value::Dict data;
};

// The alternate engine's record, or nothing while the prepopulated engine
// records are not available in this build.
std::optional<AlternatePrivateSearchEngine> GetAlternatePrivateSearchEngine();

// When both former toggles are true, stores the alternate engine as the
// private-window choice; then clears both toggles. When the engine's record
// is not available, both toggles are left as they are so that the user's
// choice is carried over by a later start instead of being lost.
void MigrateAlternatePrivateSearchEnginePrefs(PrefService* prefs);

// Points the profile's private-window search engine at its choice again:
// the default private engine when "pelva.default_private_search_provider_guid"
// is empty, else the chosen engine read again from the template-URL service.
void UpdateDefaultPrivateSearchProvider(Profile* profile);

#endif  // BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_UTIL_H_
