// How far the profile's user is signed in, as the settings page shows it.
//
//   signin_util::SignedInState state =
//       signin_util::GetSignedInState(identity_manager);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SIGNIN_SIGNIN_UTIL_H_
#define STANDIN_CHROME_BROWSER_SIGNIN_SIGNIN_UTIL_H_

namespace signin {
class IdentityManager;
}

namespace signin_util {

enum class SignedInState {
  kSignedOut = 0,
  kSignedIn = 1,
  kSyncing = 2,
  // Signed in, but the account's token was rejected.
  kSignInPending = 3,
  kWebOnlySignedIn = 4,
  // Syncing, but the account's token was rejected.
  kSyncPaused = 5,
};

// Signed out without an identity manager.
SignedInState GetSignedInState(const signin::IdentityManager* identity_manager);

}  // namespace signin_util

#endif  // STANDIN_CHROME_BROWSER_SIGNIN_SIGNIN_UTIL_H_
