// Registration and clean-up of the sync chain's profile preferences: the
// chain's live keys, and the first-generation sync's keys, which are declared
// only so that their stored values can be removed at start-up.
//
//   pelva_sync::RegisterPelvaSyncProfilePrefs(registry);
//   pelva_sync::ClearObsoleteSyncPrefs(prefs);
//
// Threading: UI thread.

#ifndef COMPONENTS_PELVA_SYNC_PELVA_SYNC_PREFS_H_
#define COMPONENTS_PELVA_SYNC_PELVA_SYNC_PREFS_H_

class PrefRegistrySimple;
class PrefService;

namespace pelva_sync {

void RegisterPelvaSyncProfilePrefs(PrefRegistrySimple* registry);
void RegisterPelvaSyncPrefsForMigration(PrefRegistrySimple* registry);

// Clears the first-generation keys (all but the last compaction time) and
// the leave-chain log.
void ClearObsoleteSyncPrefs(PrefService* prefs);

}  // namespace pelva_sync

#endif  // COMPONENTS_PELVA_SYNC_PELVA_SYNC_PREFS_H_
