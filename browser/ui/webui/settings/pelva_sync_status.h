// The sync chain's part of the settings page's sync status: setup counts as
// in progress until it was once completed, whether or not anybody is signed
// in, and the page learns whether the stored seed is unreadable and whether
// the OS-level encryption is ready. Installed as the sync-setup handler's
// status hook by InstallPelvaBrowserHooks().
//
//   settings::PeopleHandler::SetSyncStatusHook(&UpdatePelvaSyncStatus);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_SETTINGS_PELVA_SYNC_STATUS_H_
#define BROWSER_UI_WEBUI_SETTINGS_PELVA_SYNC_STATUS_H_

#include "base/values.h"

class Profile;

namespace syncer {
class SyncServiceImpl;
}

inline constexpr char kFirstSetupInProgressKey[] = "firstSetupInProgress";
inline constexpr char kHasSyncWordsDecryptionErrorKey[] =
    "hasSyncWordsDecryptionError";
inline constexpr char kIsOsEncryptionAvailableKey[] = "isOsEncryptionAvailable";

// Writes "firstSetupInProgress" again and, for the chain's service,
// "hasSyncWordsDecryptionError" and "isOsEncryptionAvailable".
void UpdatePelvaSyncStatus(Profile* profile,
                           syncer::SyncServiceImpl* sync_service,
                           base::Value::Dict& status);

#endif  // BROWSER_UI_WEBUI_SETTINGS_PELVA_SYNC_STATUS_H_
