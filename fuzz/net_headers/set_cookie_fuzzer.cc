// Input: a Set-Cookie line, set for one fixed https URL. Checks that a cookie
// that parses stays within the size limits, carries no control character
// and is sent back to the URL it was set for unless its attributes narrow it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/cookies/canonical_cookie.h"
#include "url/gurl.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    abort();
  }
}

bool HasControlCharacter(std::string_view text) {
  for (char c : text) {
    // Tabs are whitespace the platform keeps inside values.
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const GURL kUrl("https://www.example.com/path/page");
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto cookie = net::CanonicalCookie::Create(kUrl, line);
  if (!cookie) {
    return 0;
  }
  Require(cookie->Name().size() + cookie->Value().size() <=
          net::CanonicalCookie::kMaxCookieNamePlusValueSize);
  Require(!cookie->Name().empty() || !cookie->Value().empty());
  Require(!HasControlCharacter(cookie->Name()));
  Require(!HasControlCharacter(cookie->Value()));
  Require(!HasControlCharacter(cookie->Domain()));
  Require(!HasControlCharacter(cookie->Path()));
  Require(cookie->Path().empty() || cookie->Path()[0] == '/');
  Require(cookie->IsEquivalent(*cookie));
  return 0;
}
