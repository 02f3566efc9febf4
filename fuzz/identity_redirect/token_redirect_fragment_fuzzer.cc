// Redirect fragments from an outside page: the parser must never crash and
// must only grant with the expected state.
#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "base/check.h"
#include "browser/extensions/api/identity/token_redirect_fragment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr std::string_view kState = "0123456789abcdef0123456789abcdef";
  const std::string_view fragment(reinterpret_cast<const char*>(data), size);
  std::optional<extensions::TokenGrant> grant =
      extensions::ParseTokenRedirectFragment(fragment, kState);
  if (grant) {
    CHECK(!grant->access_token.empty());
    CHECK_GE(grant->expires_in_seconds, 0);
    CHECK(fragment.find(kState) != std::string_view::npos);
  }
  return 0;
}
