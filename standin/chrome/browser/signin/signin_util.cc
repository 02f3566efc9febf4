/*
 * Reduces the primary account's consent level and its error flag to one state.
 */
#include "chrome/browser/signin/signin_util.h"

#include "components/signin/public/identity_manager/identity_manager.h"

namespace signin_util {

SignedInState GetSignedInState(
    const signin::IdentityManager* identity_manager) {
  if (!identity_manager ||
      !identity_manager->HasPrimaryAccount(signin::ConsentLevel::kSignin)) {
    return SignedInState::kSignedOut;
  }
  const bool error = identity_manager->HasPrimaryAccountPersistentAuthError();
  // Tested apart from sign-in consent because a syncing account passes both tests. With an error
  // it is kSyncPaused, whereas sign-in alone gives kSignInPending.
  if (identity_manager->HasPrimaryAccount(signin::ConsentLevel::kSync)) {
    return error ? SignedInState::kSyncPaused : SignedInState::kSyncing;
  }
  return error ? SignedInState::kSignInPending : SignedInState::kSignedIn;
}

}  // namespace signin_util
