// The system's profile preference keys and its changes of platform defaults,
// declared in every profile's registry before the profile's file is read.
// The platform's routine (chrome::RegisterProfilePrefs) calls, through the
// hooks of pelva_browser_hooks.h, RegisterPelvaClearDataPrefs after its
// browsing-data keys and RegisterPelvaProfilePrefs as its very last step.
//
//   RegisterPelvaProfilePrefs(registry);
//
// No key of the system carries a registration flag; a default override keeps
// the platform key's flags.
// Threading: UI thread, once per profile registry.

#ifndef BROWSER_PELVA_PROFILE_PREFS_H_
#define BROWSER_PELVA_PROFILE_PREFS_H_

namespace user_prefs {
class PrefRegistrySyncable;
}

// The ten switches of clearing browsing data, in the dialog and on exit.
void RegisterPelvaClearDataPrefs(user_prefs::PrefRegistrySyncable* registry);

// REQUIRES: the platform's own keys are registered (the overrides need them).
void RegisterPelvaProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

// The second half of RegisterPelvaProfilePrefs: feature keys (playlist,
// reader mode, sidebar, vertical tabs, web discovery, rewards, wallet, usage
// counters) and two content-settings types stored as plain keys.
void RegisterPelvaFeatureProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry);

#endif  // BROWSER_PELVA_PROFILE_PREFS_H_
