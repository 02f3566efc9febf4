// The platform's preference registration and migration routines: every key
// of local state and of a profile is declared here (the embedder's through
// its BrowserPrefsDelegate, called at fixed points), and stored values of old
// keys are migrated at every start.
//
//   chrome::SetBrowserPrefsDelegate(&delegate);  // once, at start-up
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

// The embedder's steps in the routines below, each at a fixed point of the
// platform's own. Every step does nothing unless overridden.
class BrowserPrefsDelegate {
 public:
  virtual ~BrowserPrefsDelegate() = default;

  // After the platform's local-state keys.
  virtual void RegisterLocalState(PrefRegistrySimple* registry) {}
  // After the platform's browsing-data keys.
  virtual void RegisterBrowsingDataPrefs(
      user_prefs::PrefRegistrySyncable* registry) {}
  // After the platform's sync device keys.
  virtual void RegisterSyncDevicePrefs(
      user_prefs::PrefRegistrySyncable* registry) {}
  // The very last step, so that default overrides find the platform's keys.
  virtual void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) {}
  // The keys of the embedder's per-profile services.
  virtual void RegisterProfilePrefsForServices(
      user_prefs::PrefRegistrySyncable* registry) {}
  // After the platform's local-state migration.
  virtual void MigrateObsoleteLocalStatePrefs(PrefService* local_state) {}
  // Before and after the platform's profile migration.
  virtual void MigrateObsoleteProfilePrefsBeforePlatform(PrefService* prefs) {}
  virtual void MigrateObsoleteProfilePrefsAfterPlatform(PrefService* prefs) {}
};

// Installs the embedder's steps; null removes them. REQUIRES: `delegate`
// outlives every later call of the routines below.
void SetBrowserPrefsDelegate(BrowserPrefsDelegate* delegate);

// Local-state keys, once per browser process.
void RegisterLocalState(PrefRegistrySimple* registry);

// Profile keys, once per profile registry, before the profile's file is read.
void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

// The keys of per-profile services, in the same registry, after
// RegisterProfilePrefs.
void RegisterProfilePrefsForServices(
    user_prefs::PrefRegistrySyncable* registry);

// Once per browser process, after the local-state file is read.
void MigrateObsoleteLocalStatePrefs(PrefService* local_state);

// Once per profile, after the profile's file is read.
void MigrateObsoleteProfilePrefs(PrefService* profile_prefs,
                                 const base::FilePath& profile_path);

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_PREFS_BROWSER_PREFS_H_
