// The browser's signed-in identities, reduced to what sync asks: the primary
// account and the notifications about it and its refresh tokens. Tests play
// the notifications through the Notify* calls.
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

  void SetPrimaryAccount(const CoreAccountInfo& account);
  void NotifyRefreshTokenUpdated(const CoreAccountInfo& account);
  void NotifyRefreshTokenRemoved(const CoreAccountId& account_id);
  void NotifyRefreshTokensLoaded();

 private:
  CoreAccountInfo primary_;
  base::ObserverList<Observer> observers_;
};

}  // namespace signin

#endif  // STANDIN_COMPONENTS_SIGNIN_PUBLIC_IDENTITY_MANAGER_IDENTITY_MANAGER_H_
