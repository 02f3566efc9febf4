/*
 * Builds the dictionary describing a profile's sync state and delivers it in two ways: as the
 * answer to the page's request, and as an event when the sync service changes. The request allows
 * JavaScript, which in turn starts the observation of the service, so events begin only after
 * that. GetSyncStatusDictionary gathers its values from the profile, the identity manager, the
 * sync service and the status labels, and lets the embedder's hook add keys midway.
 */
#include "chrome/browser/ui/webui/settings/people_handler.h"

#include "base/functional/bind.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/signin/identity_manager_factory.h"
#include "chrome/browser/signin/signin_util.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/sync/sync_ui_util.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "content/public/browser/web_ui.h"

namespace settings {

namespace {

// Shared by all handlers in the process, whatever their profile; the hook gets the profile as an
// argument to tell them apart.
PeopleHandler::SyncStatusHook g_sync_status_hook = nullptr;

const char* StatusActionName(sync_ui_util::SyncStatusActionType action) {
  switch (action) {
    case sync_ui_util::SyncStatusActionType::kNoAction:
      return "noAction";
    case sync_ui_util::SyncStatusActionType::kReauthenticate:
      return "reauthenticate";
    case sync_ui_util::SyncStatusActionType::kConfirmSyncSettings:
      return "confirmSyncSettings";
  }
  // Reached only by a value outside the enumerators, which is then shown as needing no action.
  return "noAction";
}

}  // namespace

// static
void PeopleHandler::SetSyncStatusHook(SyncStatusHook hook) {
  g_sync_status_hook = hook;
}

PeopleHandler::PeopleHandler(Profile* profile) : profile_(profile) {}

PeopleHandler::~PeopleHandler() = default;

void PeopleHandler::RegisterMessages() {
  web_ui()->RegisterMessageCallback(
      kSyncSetupGetSyncStatusMessage,
      base::BindRepeating(&PeopleHandler::HandleGetSyncStatus,
                          base::Unretained(this)));
}

syncer::SyncServiceImpl* PeopleHandler::GetSyncService() const {
  return SyncServiceFactory::GetForProfile(profile_);
}

base::Value::Dict PeopleHandler::GetSyncStatusDictionary() const {
  using DisableReason = syncer::SyncServiceImpl::DisableReason;
  base::Value::Dict status;
  // Leaves before any service is looked up, so a guest's dictionary has no keys at all, not even
  // "signedInState".
  if (profile_->IsGuestSession()) {
    return status;
  }
  status.Set("supervisedUser", profile_->IsChild());
  const signin::IdentityManager* identity_manager =
      IdentityManagerFactory::GetForProfile(profile_);
  // Null without an identity manager or a primary account. Sign-in consent is enough here, while
  // "firstSetupInProgress" below asks for sync consent.
  const CoreAccountInfo* account =
      identity_manager &&
              identity_manager->HasPrimaryAccount(signin::ConsentLevel::kSignin)
          ? &identity_manager->GetPrimaryAccountInfo()
          : nullptr;
  // The key is left out, not set to an empty string, for an account without a hosted domain.
  if (account && !account->hosted_domain.empty()) {
    status.Set("domain", account->hosted_domain);
  }

  syncer::SyncServiceImpl* service = GetSyncService();
  const bool disallowed_by_policy =
      service && service->HasDisableReason(DisableReason::kEnterprisePolicy);
  status.Set("syncSystemEnabled", service != nullptr);
  // True only while setup is open and not yet completed, for an account that has consented to sync
  // and no policy forbidding it. Each pointer is tested before it is used, so a missing service or
  // identity manager gives false.
  status.Set(
      "firstSetupInProgress",
      service && !disallowed_by_policy && service->IsSetupInProgress() &&
          !service->GetUserSettings()->IsInitialSyncFeatureSetupComplete() &&
          identity_manager &&
          identity_manager->HasPrimaryAccount(signin::ConsentLevel::kSync));
  // Position matters: the hook can replace the keys set above, but "statusText" and the others set
  // below overwrite whatever it wrote under those names.
  if (service && g_sync_status_hook) {
    g_sync_status_hook(profile_, service, status);
  }

  const sync_ui_util::SyncStatusLabels labels =
      sync_ui_util::GetSyncStatusLabels(service, identity_manager);
  status.Set("statusText", labels.status_label);
  status.Set("statusActionText", labels.button_label);
  status.Set("secondaryButtonActionText", labels.secondary_button_label);
  // A passwords-only error sets both this key and "hasPasswordsOnlyError"; a general sync error
  // sets this one alone.
  status.Set(
      "hasError",
      labels.message_type == sync_ui_util::SyncStatusMessageType::kSyncError ||
          labels.message_type ==
              sync_ui_util::SyncStatusMessageType::kPasswordsOnlySyncError);
  status.Set("hasPasswordsOnlyError",
             labels.message_type ==
                 sync_ui_util::SyncStatusMessageType::kPasswordsOnlySyncError);
  status.Set("statusAction", StatusActionName(labels.action_type));
  status.Set("managed", disallowed_by_policy);
  // Wider than "managed": a profile without a sync service is disabled but not managed.
  status.Set("disabled", !service || disallowed_by_policy);
  // The page has no paused state of its own: it shows a paused sync as
  // syncing, with the error the labels carry.
  signin_util::SignedInState signed_in_state =
      signin_util::GetSignedInState(identity_manager);
  if (signed_in_state == signin_util::SignedInState::kSyncPaused) {
    signed_in_state = signin_util::SignedInState::kSyncing;
  }
  // Sent as the enumerator's number, so reordering SignedInState changes what the page reads.
  status.Set("signedInState", static_cast<int>(signed_in_state));
  status.Set("signedInUsername", account ? account->email : std::string());
  status.Set("hasUnrecoverableError",
             service &&
                 service->HasDisableReason(DisableReason::kUnrecoverableError));
  return status;
}

void PeopleHandler::HandleGetSyncStatus(const base::Value::List& args) {
  if (args.size() != 1 || !args[0].is_string()) {
    return;
  }
  // Has to precede the answer, since a callback can be resolved only while JavaScript is allowed.
  // It also leads to OnJavascriptAllowed, which starts the observation.
  AllowJavascript();
  ResolveJavascriptCallback(args[0], base::Value(GetSyncStatusDictionary()));
}

void PeopleHandler::OnJavascriptAllowed() {
  if (syncer::SyncServiceImpl* service = GetSyncService()) {
    // A ScopedObservation holds one source at a time, so any earlier observation is ended before
    // the new one begins.
    sync_service_observation_.Reset();
    sync_service_observation_.Observe(service);
  }
}

void PeopleHandler::OnJavascriptDisallowed() {
  sync_service_observation_.Reset();
}

void PeopleHandler::OnStateChanged(syncer::SyncServiceImpl* sync) {
  if (IsJavascriptAllowed()) {
    FireWebUIListener(kSyncStatusChangedEvent,
                      base::Value(GetSyncStatusDictionary()));
  }
}

void PeopleHandler::OnSyncShutdown(syncer::SyncServiceImpl* sync) {
  // Lets go while the service still exists; otherwise the observation's destructor would later
  // unregister from a destroyed service.
  sync_service_observation_.Reset();
}

}  // namespace settings
