/*
 * Splits the fragment into key and value views and judges them once all are collected, which is
 * why the pair order is free and an unknown key passes if it is not repeated. The views point into
 * the caller's buffer; the token is copied out on success.
 */
#include "browser/extensions/api/identity/token_redirect_fragment.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <map>

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"

namespace extensions {

namespace {

constexpr std::string_view kAccessTokenKey = "access_token";
constexpr std::string_view kExpiresInKey = "expires_in";
constexpr std::string_view kStateKey = "state";

// CRYPTO_memcmp takes the same time wherever the bytes differ. It reads a.size() bytes from both
// sides, so the sizes must be compared first.
bool SameState(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::optional<TokenGrant> ParseTokenRedirectFragment(
    std::string_view fragment,
    std::string_view expected_state) {
  if (fragment.size() > kMaxTokenRedirectFragmentLength) {
    return std::nullopt;
  }
  std::map<std::string_view, std::string_view> pairs;
  while (!fragment.empty()) {
    const size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view piece = fragment.substr(0, end);
    // The clamp matters for the last piece: for "state=S", end is 7 and end + 1 would run past the
    // view.
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
    if (piece.empty()) {
      continue;
    }
    // Splits at the first "=", so "a=b=c" gives the value "b=c".
    const size_t equals = piece.find('=');
    if (equals == std::string_view::npos) {
      return std::nullopt;
    }
    // A repeated key could smuggle a second token past the first one.
    if (!pairs.emplace(piece.substr(0, equals), piece.substr(equals + 1))
             .second) {
      return std::nullopt;
    }
  }
  auto token = pairs.find(kAccessTokenKey);
  auto lifetime = pairs.find(kExpiresInKey);
  auto state = pairs.find(kStateKey);
  if (token == pairs.end() || token->second.empty() ||
      lifetime == pairs.end() || state == pairs.end() ||
      !SameState(state->second, expected_state)) {
    return std::nullopt;
  }
  int seconds = 0;
  // StringToInt alone would accept "-60", so the digits are checked first; it then refuses values
  // that overflow an int.
  if (lifetime->second.empty() ||
      !std::all_of(lifetime->second.begin(), lifetime->second.end(),
                   base::IsAsciiDigit<char>) ||
      !base::StringToInt(lifetime->second, &seconds)) {
    return std::nullopt;
  }
  return TokenGrant{std::string(token->second), seconds};
}

}  // namespace extensions
