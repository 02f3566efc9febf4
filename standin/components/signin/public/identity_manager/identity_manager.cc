/*
 * Stores the primary account, its consent and an error flag, and tells observers of changes
 * synchronously. The setters change the fields first and notify afterwards, so an observer that
 * asks back gets the new state. The Notify* calls change no stored state.
 */
#include "components/signin/public/identity_manager/identity_manager.h"

namespace signin {

IdentityManager::IdentityManager() = default;

IdentityManager::~IdentityManager() {
  // Runs before the members are destroyed, so observers can still query the manager and remove
  // themselves here.
  for (Observer& observer : observers_) {
    observer.OnIdentityManagerShutdown(this);
  }
}

void IdentityManager::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void IdentityManager::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void IdentityManager::SetPrimaryAccount(const CoreAccountInfo& account,
                                        ConsentLevel consent) {
  primary_ = account;
  consent_ = consent;
  // An error does not carry over to the account now set, even when it is the same one again.
  persistent_auth_error_ = false;
  for (Observer& observer : observers_) {
    observer.OnPrimaryAccountChanged();
  }
}

bool IdentityManager::HasPrimaryAccount(ConsentLevel consent) const {
  // kSync covers both levels: an account set with kSignin gives true for kSignin and false for
  // kSync.
  return !primary_.IsEmpty() &&
         (consent == ConsentLevel::kSignin || consent_ == ConsentLevel::kSync);
}

void IdentityManager::SetPrimaryAccountPersistentAuthError(bool error) {
  persistent_auth_error_ = error;
  for (Observer& observer : observers_) {
    observer.OnErrorStateOfRefreshTokenUpdatedForAccount(primary_);
  }
}

void IdentityManager::NotifyRefreshTokenUpdated(const CoreAccountInfo& account) {
  for (Observer& observer : observers_) {
    observer.OnRefreshTokenUpdatedForAccount(account);
  }
}

void IdentityManager::NotifyRefreshTokenRemoved(const CoreAccountId& account_id) {
  for (Observer& observer : observers_) {
    observer.OnRefreshTokenRemovedForAccount(account_id);
  }
}

void IdentityManager::NotifyRefreshTokensLoaded() {
  for (Observer& observer : observers_) {
    observer.OnRefreshTokensLoaded();
  }
}

}  // namespace signin
