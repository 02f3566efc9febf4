// The one-time backup of the user-data directory at start-up, before the
// browser-process object or any profile exists. It decides by itself whether
// a copy is due and returns in every case.
//
// Threading: the UI thread.

#ifndef BROWSER_MAC_PELVA_PROFILE_BACKUP_H_
#define BROWSER_MAC_PELVA_PROFILE_BACKUP_H_

void BackUpUserDataDirOnce();

// How often BackUpUserDataDirOnce() ran in this process, and whether the
// browser-process object existed at its last run.
int GetBackUpRunCountForTesting();
bool DidBackUpRunAfterBrowserProcessForTesting();

#endif  // BROWSER_MAC_PELVA_PROFILE_BACKUP_H_
