// The platform's preference registration and migration routines: every key
// of local state and of a profile is declared here (the system's through its
// own routines, called at fixed points), and stored values of old keys are
// migrated at every start.
//
//   auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
//   chrome::RegisterProfilePrefs(registry.get());
//   ... create the profile's PrefService ...
//   chrome::MigrateObsoleteProfilePrefs(prefs, profile_dir);
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
#define STANDIN_CHROME_BROWSER_PREFS_BROWSER_PREFS_H_

#include "base/files/file_path.h"

class PrefRegistrySimple;
class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace chrome {

// Local-state keys, once per browser process.
void RegisterLocalState(PrefRegistrySimple* registry);

// Profile keys, once per profile registry, before the profile's file is read.
void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

// Once per browser process, after the local-state file is read.
void MigrateObsoleteLocalStatePrefs(PrefService* local_state);

// Once per profile, after the profile's file is read.
void MigrateObsoleteProfilePrefs(PrefService* profile_prefs,
                                 const base::FilePath& profile_path);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
