// Reads the fragment of an OAuth 2.0 implicit-grant redirect
// ("access_token=T&expires_in=3600&state=S", pairs in any order) into the
// token and its lifetime. Outside input: anything malformed gives nothing.
//
//   std::optional<TokenGrant> grant =
//       ParseTokenRedirectFragment(url.ref(), expected_state);
//
// Threading: a pure function. Allocates the token and one vector of pieces.

#ifndef BROWSER_EXTENSIONS_API_IDENTITY_TOKEN_REDIRECT_FRAGMENT_H_
#define BROWSER_EXTENSIONS_API_IDENTITY_TOKEN_REDIRECT_FRAGMENT_H_

#include <optional>
#include <string>
#include <string_view>

namespace extensions {

// Longer fragments are refused unread: no real grant comes near it.
inline constexpr size_t kMaxTokenRedirectFragmentLength = 16 * 1024;

struct TokenGrant {
  std::string access_token;
  int expires_in_seconds = 0;
};

// Nothing when the fragment is too long, a non-empty piece has no "=", a key
// repeats, "access_token" is missing or empty, "expires_in" is missing or
// not a decimal number of seconds that fits an int, or "state" is missing or
// differs from `expected_state`.
std::optional<TokenGrant> ParseTokenRedirectFragment(
    std::string_view fragment,
    std::string_view expected_state);

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_API_IDENTITY_TOKEN_REDIRECT_FRAGMENT_H_
