/*
 * Opens preference services over JSON files on disk. Both functions take over the registry, so
 * callers declare their keys in it before the call.
 */
#include "chrome/browser/prefs/chrome_pref_service_factory.h"

#include <utility>

#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace chrome_prefs {

std::unique_ptr<PrefService> CreateLocalState(
    const base::FilePath& pref_filename,
    std::unique_ptr<PrefRegistrySimple> registry) {
  return std::make_unique<PrefService>(
      std::move(registry), std::make_unique<JsonPrefStore>(pref_filename));
}

std::unique_ptr<PrefService> CreateProfilePrefs(
    const base::FilePath& profile_path,
    std::unique_ptr<user_prefs::PrefRegistrySyncable> registry,
    std::unique_ptr<PrefStore> managed_prefs) {
  // Here the caller gives a directory and the file name is appended: /data/Default becomes
  // /data/Default/Preferences. CreateLocalState takes the full file path instead.
  return std::make_unique<PrefService>(
      std::move(registry),
      std::make_unique<JsonPrefStore>(
          profile_path.Append(chrome::kPreferencesFilename)),
      std::move(managed_prefs));
}

}  // namespace chrome_prefs
