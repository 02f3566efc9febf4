// The system's browser-wide keys in local state, its changes of two platform
// defaults, and the obsolete keys it declares only to clear them. The
// platform's chrome::RegisterLocalState calls RegisterPelvaLocalStatePrefs
// (through the hooks of pelva_browser_hooks.h) after declaring
// "browser.confirm_to_quit" and the metrics-reporting switch.
//
//   RegisterPelvaLocalStatePrefs(local_state_registry);
//
// Threading: UI thread, once per browser process, before the local-state file
// is read. The country default and the channel-dependent default are fixed
// then for the life of the process.

#ifndef BROWSER_PELVA_LOCAL_STATE_PREFS_H_
#define BROWSER_PELVA_LOCAL_STATE_PREFS_H_

class PrefRegistrySimple;

// REQUIRES: the two platform keys above are registered.
void RegisterPelvaLocalStatePrefs(PrefRegistrySimple* registry);

// The ten obsolete local-state keys.
void RegisterObsoleteLocalStatePrefs(PrefRegistrySimple* registry);

#endif  // BROWSER_PELVA_LOCAL_STATE_PREFS_H_
