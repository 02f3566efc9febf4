// Preferences of the private-window search engine choice: their registration
// (done for every profile by the provider service's factory), keeping them
// consistent with the profile's engines, and the one-time migration of the
// former "alternate private engine" toggles.
//
//   RegisterSearchEngineProviderProfilePrefs(registry);
//   MigrateAlternatePrivateSearchEnginePrefs(prefs);
//   SetDefaultPrivateSearchProvider(profile);  // the engine list changed
//
// The functions taking a profile use that profile's own preferences and
// TemplateURLService; they log nothing and report no error.
//
// Threading: UI thread.

#ifndef BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_UTIL_H_
#define BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_UTIL_H_

#include <optional>
#include <string>

#include "base/time/time.h"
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

// The alternate engine's record, or nothing when the engine-id map holds none
// of the three.
std::optional<AlternatePrivateSearchEngine> GetAlternatePrivateSearchEngine();

// When both former toggles are true, stores the alternate engine as the
// private-window choice; then clears both toggles. Were the engine's record
// not available, both toggles would be left as they are so that the user's
// choice is carried over by a later start instead of being lost.
void MigrateAlternatePrivateSearchEnginePrefs(PrefService* prefs);

// Stores the record of the engine that the GUID key names; when it names
// none, stores the default private engine instead.
void SetDefaultPrivateSearchProvider(Profile* profile);

// Reconciles both keys with the engine list once it is loaded: fills a
// missing record, stores the default private engine for an empty GUID, and
// adds back from the stored record an engine that has left the list. A
// stored record that is not a usable engine (it does not parse, or lacks a
// keyword or a search URL taking search terms) is not added: the default
// private engine is stored instead. Does nothing while the GUID key is not
// registered.
void UpdateDefaultPrivateSearchProvider(Profile* profile);

// Stores the fallback default engine of the profile's prepopulated data as
// the private-window choice (GUID first, then record). Writes nothing when
// there is no fallback engine.
void ResetDefaultPrivateSearchProvider(Profile* profile);

// Forgets the choice, then stores the default private engine.
// REQUIRES: the profile's TemplateURLService is loaded.
void ClearDefaultPrivateSearchProvider(Profile* profile);

// When the extension `extension_id` was last installed or updated, from the
// profile's extension preferences ("extensions.settings"); the null time
// when they hold nothing for it.
base::Time GetExtensionLastUpdateTime(const PrefService* prefs,
                                      const std::string& extension_id);

#endif  // BROWSER_SEARCH_ENGINES_SEARCH_ENGINE_PROVIDER_UTIL_H_
