// The sync service's source of the account sync runs for and of the access
// token its engine sends. The platform's manager follows the primary account
// of the identity manager and its refresh tokens; an embedder's subclass may
// answer both otherwise.
//
//   SyncAuthManager auth(identity_manager, account_changed, credentials_changed);
//   auth.RegisterForAuthNotifications();
//   auth.RequestAccessToken();  // later: credentials_changed, access_token()
//
// The access token is a secret: never logged.
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_AUTH_MANAGER_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_AUTH_MANAGER_H_

#include <string>

#include "base/functional/callback.h"
#include "components/signin/public/identity_manager/account_info.h"
#include "components/signin/public/identity_manager/identity_manager.h"

namespace syncer {

struct SyncAccountInfo {
  CoreAccountInfo account_info;
  // Full sync, not the transport-only mode.
  bool is_sync_consented = false;
};

class SyncAuthManager : public signin::IdentityManager::Observer {
 public:
  using AccountStateChangedCallback = base::RepeatingClosure;
  using CredentialsChangedCallback = base::RepeatingClosure;

  // `identity_manager` outlives the manager.
  SyncAuthManager(signin::IdentityManager* identity_manager,
                  const AccountStateChangedCallback& account_state_changed,
                  const CredentialsChangedCallback& credentials_changed);
  SyncAuthManager(const SyncAuthManager&) = delete;
  SyncAuthManager& operator=(const SyncAuthManager&) = delete;
  ~SyncAuthManager() override;

  // From now on changes are announced through the two callbacks.
  void RegisterForAuthNotifications();

  // signin::IdentityManager::Observer:
  void OnPrimaryAccountChanged() override;
  void OnRefreshTokenUpdatedForAccount(
      const CoreAccountInfo& account_info) override;
  void OnRefreshTokenRemovedForAccount(
      const CoreAccountId& account_id) override;
  void OnRefreshTokensLoaded() override;

  // The account sync runs for; an empty one when there is none.
  virtual SyncAccountInfo GetAccountInfo() const;
  // Starts making a new access token; it arrives as access_token() with a
  // credentials-changed notification.
  virtual void RequestAccessToken();

  const std::string& access_token() const { return access_token_; }

 protected:
  void NotifyCredentialsChanged();

  signin::IdentityManager* const identity_manager_;
  const AccountStateChangedCallback account_state_changed_callback_;
  const CredentialsChangedCallback credentials_changed_callback_;
  bool registered_for_auth_notifications_ = false;
  std::string access_token_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_AUTH_MANAGER_H_
