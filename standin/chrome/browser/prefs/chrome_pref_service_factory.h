// Creates the PrefServices of the browser: local state over "<user-data
// dir>/Local State" and a profile's over "<profile dir>/Preferences", each
// read at once (a corrupt or unreadable file starts from defaults; see
// JsonPrefStore).
//
//   auto registry = std::make_unique<PrefRegistrySimple>();
//   chrome::RegisterLocalState(registry.get());
//   auto local_state = chrome_prefs::CreateLocalState(
//       user_data_dir.Append(chrome::kLocalStateFilename),
//       std::move(registry));
//
// Threading: UI thread; reads the file.

#ifndef STANDIN_CHROME_BROWSER_PREFS_CHROME_PREF_SERVICE_FACTORY_H_
#define STANDIN_CHROME_BROWSER_PREFS_CHROME_PREF_SERVICE_FACTORY_H_

#include <memory>

#include "base/files/file_path.h"

class PrefRegistrySimple;
class PrefService;
class PrefStore;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace chrome {

inline constexpr char kLocalStateFilename[] = "Local State";
inline constexpr char kPreferencesFilename[] = "Preferences";
// The directory of the initial profile under the user-data directory.
inline constexpr char kInitialProfile[] = "Default";

}  // namespace chrome

namespace chrome_prefs {

std::unique_ptr<PrefService> CreateLocalState(
    const base::FilePath& pref_filename,
    std::unique_ptr<PrefRegistrySimple> registry);

// `profile_path` is the profile's directory; `managed_prefs`, the values of
// the policies, may be null.
std::unique_ptr<PrefService> CreateProfilePrefs(
    const base::FilePath& profile_path,
    std::unique_ptr<user_prefs::PrefRegistrySyncable> registry,
    std::unique_ptr<PrefStore> managed_prefs = nullptr);

}  // namespace chrome_prefs

#endif  // STANDIN_CHROME_BROWSER_PREFS_CHROME_PREF_SERVICE_FACTORY_H_
