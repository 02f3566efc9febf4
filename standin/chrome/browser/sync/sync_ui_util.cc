/*
 * Reduces the state of the sync service and the identity manager to the one status shown to the
 * user. The checks run in a fixed order and the first match returns, so the order decides which
 * message wins when several conditions hold. Nothing is kept between calls.
 */
#include "chrome/browser/sync/sync_ui_util.h"

#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/service/sync_service_impl.h"

namespace sync_ui_util {

SyncStatusLabels GetSyncStatusLabels(
    const syncer::SyncServiceImpl* sync_service,
    const signin::IdentityManager* identity_manager) {
  using DisableReason = syncer::SyncServiceImpl::DisableReason;
  // The empty braces give the struct's defaults: kPreSynced, no texts and kNoAction.
  if (!sync_service || !identity_manager ||
      !identity_manager->HasPrimaryAccount(signin::ConsentLevel::kSync)) {
    return {};
  }
  if (sync_service->HasDisableReason(DisableReason::kEnterprisePolicy)) {
    return {.message_type = SyncStatusMessageType::kSynced,
            .status_label = "Sync is turned off by your administrator"};
  }
  // Comes before the account's auth error: with both present the label is "Sync isn't working",
  // not "Sync is paused".
  if (sync_service->HasDisableReason(DisableReason::kUnrecoverableError)) {
    return {.message_type = SyncStatusMessageType::kSyncError,
            .status_label = "Sync isn't working",
            .button_label = "Sign in again",
            .action_type = SyncStatusActionType::kReauthenticate};
  }
  if (identity_manager->HasPrimaryAccountPersistentAuthError()) {
    return {.message_type = SyncStatusMessageType::kSyncError,
            .status_label = "Sync is paused",
            .button_label = "Verify it's you",
            .action_type = SyncStatusActionType::kReauthenticate};
  }
  // Unfinished setup splits in two: while it is in progress there is no button, otherwise the user
  // is asked to confirm the settings.
  if (!sync_service->GetUserSettings()->IsInitialSyncFeatureSetupComplete()) {
    if (sync_service->IsSetupInProgress()) {
      return {.message_type = SyncStatusMessageType::kPreSynced,
              .status_label = "Setup in progress..."};
    }
    return {.message_type = SyncStatusMessageType::kSyncError,
            .status_label = "Sync isn't on yet",
            .button_label = "Confirm sync settings",
            .action_type = SyncStatusActionType::kConfirmSyncSettings};
  }
  return {.message_type = SyncStatusMessageType::kSynced,
          .status_label = "Sync is on"};
}

}  // namespace sync_ui_util
