/*
 * Reports account and access token changes to its owner and says which account sync runs for.
 * Events of the identity manager come in as observer calls and go out through two callbacks, which
 * are not run here before RegisterForAuthNotifications(). The account is read from the identity
 * manager on each call instead of being stored; with a null manager it is empty.
 */
#include "components/sync/service/sync_auth_manager.h"

#include <openssl/crypto.h>

namespace syncer {

SyncAuthManager::SyncAuthManager(
    signin::IdentityManager* identity_manager,
    const AccountStateChangedCallback& account_state_changed,
    const CredentialsChangedCallback& credentials_changed)
    : identity_manager_(identity_manager),
      account_state_changed_callback_(account_state_changed),
      credentials_changed_callback_(credentials_changed) {}

SyncAuthManager::~SyncAuthManager() {
  if (registered_for_auth_notifications_ && identity_manager_) {
    identity_manager_->RemoveObserver(this);
  }
  // Unlike a plain memset just before the string is freed, this overwrite is not optimized away.
  OPENSSL_cleanse(access_token_.data(), access_token_.size());
}

void SyncAuthManager::RegisterForAuthNotifications() {
  if (registered_for_auth_notifications_) {
    return;
  }
  // Set even without an identity manager, because NotifyCredentialsChanged(), which a subclass may
  // call, checks it.
  registered_for_auth_notifications_ = true;
  if (identity_manager_) {
    identity_manager_->AddObserver(this);
  }
}

void SyncAuthManager::OnPrimaryAccountChanged() {
  if (registered_for_auth_notifications_) {
    account_state_changed_callback_.Run();
  }
}

void SyncAuthManager::OnRefreshTokenUpdatedForAccount(
    const CoreAccountInfo& account_info) {
  if (account_info.account_id == GetAccountInfo().account_info.account_id) {
    // The old token belongs to the old refresh token.
    access_token_.clear();
    NotifyCredentialsChanged();
  }
}

void SyncAuthManager::OnRefreshTokenRemovedForAccount(
    const CoreAccountId& account_id) {
  if (account_id == GetAccountInfo().account_info.account_id) {
    // Cleared before the notification, so that a listener reading access_token() finds it empty.
    access_token_.clear();
    NotifyCredentialsChanged();
  }
}

void SyncAuthManager::OnRefreshTokensLoaded() {
  if (registered_for_auth_notifications_) {
    account_state_changed_callback_.Run();
  }
}

SyncAccountInfo SyncAuthManager::GetAccountInfo() const {
  SyncAccountInfo info;
  if (identity_manager_) {
    info.account_info = identity_manager_->GetPrimaryAccountInfo();
    // Having a primary account is what counts as consent here.
    info.is_sync_consented = !info.account_info.IsEmpty();
  }
  return info;
}

void SyncAuthManager::RequestAccessToken() {
  // The platform's token service is not part of this build: no token.
}

void SyncAuthManager::NotifyCredentialsChanged() {
  if (registered_for_auth_notifications_) {
    credentials_changed_callback_.Run();
  }
}

}  // namespace syncer
