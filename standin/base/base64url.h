// Base64 in the URL- and filename-safe alphabet of RFC 4648 ("-" and "_").
//
//   std::string name;
//   base::Base64UrlEncode(digest, base::Base64UrlEncodePolicy::INCLUDE_PADDING,
//                         &name);
//
// Decoding rejects "+" and "/" and any character outside the alphabet, and
// checks "=" padding by the policy: REQUIRE_PADDING wants the padded form,
// DISALLOW_PADDING the unpadded one, IGNORE_PADDING takes either (padding that
// is present must still be correct). Threading: pure functions.

#ifndef BASE_BASE64URL_H_
#define BASE_BASE64URL_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/containers/span.h"

namespace base {

enum class Base64UrlEncodePolicy {
  INCLUDE_PADDING,
  OMIT_PADDING,
};

enum class Base64UrlDecodePolicy {
  REQUIRE_PADDING,
  IGNORE_PADDING,
  DISALLOW_PADDING,
};

void Base64UrlEncode(span<const uint8_t> input,
                     Base64UrlEncodePolicy policy,
                     std::string* output);
void Base64UrlEncode(std::string_view input,
                     Base64UrlEncodePolicy policy,
                     std::string* output);

// On failure returns false and leaves `output` empty.
[[nodiscard]] bool Base64UrlDecode(std::string_view input,
                                   Base64UrlDecodePolicy policy,
                                   std::string* output);
std::optional<std::vector<uint8_t>> Base64UrlDecode(
    std::string_view input,
    Base64UrlDecodePolicy policy);

}  // namespace base

#endif  // BASE_BASE64URL_H_
