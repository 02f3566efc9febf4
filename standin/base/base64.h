// Base64 in the standard alphabet of RFC 4648 ("+" and "/"), padded with "=".
//
//   std::string text = base::Base64Encode(key_bytes);
//   std::string key;
//   if (!base::Base64Decode(text, &key)) { ... }
//
// Decoding is strict: the input must be what Base64Encode writes, a multiple
// of four characters of the alphabet with "=" padding only at the end, and no
// whitespace. Unused low bits of the last character are not checked.
// Threading: pure functions.

#ifndef BASE_BASE64_H_
#define BASE_BASE64_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/containers/span.h"

namespace base {

std::string Base64Encode(span<const uint8_t> input);
std::string Base64Encode(std::string_view input);

// On failure returns false and leaves `output` empty.
[[nodiscard]] bool Base64Decode(std::string_view input, std::string* output);
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view input);

}  // namespace base

#endif  // BASE_BASE64_H_
