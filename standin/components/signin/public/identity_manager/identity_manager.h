// The browser's signed-in identities, reduced to what sync and the settings
// page ask: the primary account with the consent it was given, whether its
// refresh token is in a persistent error, and the notifications about it and
// its refresh tokens. Tests play the notifications through the Notify* calls.
//
//   identity_manager->AddObserver(this);
//   CoreAccountInfo account = identity_manager->GetPrimaryAccountInfo();
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_IDENTITY_MANAGER_H_
#define STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_IDENTITY_MANAGER_H_

#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "components/signin/public/identity_manager/account_info.h"

namespace signin {

// What the user agreed to when the account became primary: signing in, or
// signing in and syncing.
enum class ConsentLevel {
  kSignin,
  kSync,
};

class IdentityManager {
 public:
  class Observer : public base::CheckedObserver {
   public:
    virtual void OnPrimaryAccountChanged() {}
    virtual void OnAccountsInCookieUpdated() {}
    virtual void OnAccountsCookieDeletedByUserAction() {}
    virtual void OnRefreshTokenUpdatedForAccount(
        const CoreAccountInfo& account_info) {}
    virtual void OnRefreshTokenRemovedForAccount(
        const CoreAccountId& account_id) {}
    virtual void OnErrorStateOfRefreshTokenUpdatedForAccount(
        const CoreAccountInfo& account_info) {}
    virtual void OnRefreshTokensLoaded() {}
    virtual void OnIdentityManagerShutdown(IdentityManager* identity_manager) {}
  };

  IdentityManager();
  IdentityManager(const IdentityManager&) = delete;
  IdentityManager& operator=(const IdentityManager&) = delete;
  ~IdentityManager();

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // Empty when nobody is signed in.
  const CoreAccountInfo& GetPrimaryAccountInfo() const { return primary_; }

  void SetPrimaryAccount(const CoreAccountInfo& account,
                         ConsentLevel consent = ConsentLevel::kSignin);
  // Whether there is a primary account with at least `consent`.
  bool HasPrimaryAccount(ConsentLevel consent) const;
  // The primary account's refresh token is rejected until the user signs in
  // again; observers hear of each change.
  void SetPrimaryAccountPersistentAuthError(bool error);
  bool HasPrimaryAccountPersistentAuthError() const {
    return !primary_.IsEmpty() && persistent_auth_error_;
  }
  void NotifyRefreshTokenUpdated(const CoreAccountInfo& account);
  void NotifyRefreshTokenRemoved(const CoreAccountId& account_id);
  void NotifyRefreshTokensLoaded();

 private:
  CoreAccountInfo primary_;
  ConsentLevel consent_ = ConsentLevel::kSignin;
  bool persistent_auth_error_ = false;
  base::ObserverList<Observer> observers_;
};

}  // namespace signin

#endif  // STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_IDENTITY_MANAGER_H_
