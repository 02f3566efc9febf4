// What the settings page says about sync: the status kind, its labels and
// the action its button offers.
//
//   sync_ui_util::SyncStatusLabels labels =
//       sync_ui_util::GetSyncStatusLabels(sync_service, identity_manager);
//
// The stand-in's labels are English. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SYNC_SYNC_UI_UTIL_H_
#define STANDIN_CHROME_BROWSER_SYNC_SYNC_UI_UTIL_H_

#include <string>

namespace signin {
class IdentityManager;
}

namespace syncer {
class SyncServiceImpl;
}

namespace sync_ui_util {

enum class SyncStatusMessageType {
  // Sync is not set up for an account.
  kPreSynced,
  kSynced,
  kSyncError,
  // Only the passwords do not sync.
  kPasswordsOnlySyncError,
};

enum class SyncStatusActionType {
  kNoAction,
  kReauthenticate,
  kConfirmSyncSettings,
};

struct SyncStatusLabels {
  SyncStatusMessageType message_type = SyncStatusMessageType::kPreSynced;
  std::string status_label;
  std::string button_label;
  std::string secondary_button_label;
  SyncStatusActionType action_type = SyncStatusActionType::kNoAction;
};

// Either may be null: nothing to say then.
SyncStatusLabels GetSyncStatusLabels(
    const syncer::SyncServiceImpl* sync_service,
    const signin::IdentityManager* identity_manager);

}  // namespace sync_ui_util

#endif  // STANDIN_CHROME_BROWSER_SYNC_SYNC_UI_UTIL_H_
