// Why identity.getAuthToken gave no token. The numbers are the platform's
// and reach extensions' error reports.
//
//   IdentityGetAuthTokenError error(IdentityGetAuthTokenError::State::kNoGrant);
//
// Threading: a plain value.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_GET_AUTH_TOKEN_ERROR_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_GET_AUTH_TOKEN_ERROR_H_

#include <string>

namespace extensions {

class IdentityGetAuthTokenError {
 public:
  enum class State {
    kNone = 0,
    kInvalidClientId = 1,
    kEmptyScopes = 2,
    // The provider answered without a usable token.
    kNoGrant = 8,
    kInteractionRequired = 9,
    // The user closed the window.
    kFlowRejected = 13,
    kUserNotSignedIn = 14,
    kPageLoadFailure = 24,
    kCannotCreateWindow = 29,
  };

  explicit IdentityGetAuthTokenError(State state) : state_(state) {}

  State state() const { return state_; }
  std::string ToString() const;

 private:
  State state_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_GET_AUTH_TOKEN_ERROR_H_
