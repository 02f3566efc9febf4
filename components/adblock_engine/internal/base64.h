// Standard base64 (the "+" and "/" alphabet, "=" padding) as the resource
// list uses it: the decoder accepts only the canonical form, so that every
// accepted text re-encodes to itself, and the encoder writes that form.
//
//   std::optional<std::string> bytes = DecodeBase64Strict("QQ==");  // "A"
//   EncodeBase64("A", &out);                                        // "QQ=="
//
// Pure functions; safe on any thread.

#ifndef COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BASE64_H_
#define COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BASE64_H_

#include <optional>
#include <string>
#include <string_view>

namespace adblock::internal {

// The decoded bytes, or nothing when `text` is not canonical base64: a length
// that is not a multiple of four, a character outside the alphabet
// (whitespace and line breaks included), "=" anywhere but in the last one or
// two places, or unused low bits of the last data character that are not
// zero. The empty text decodes to no bytes. O(n); one allocation.
std::optional<std::string> DecodeBase64Strict(std::string_view text);

// Appends the padded base64 form of `bytes`. O(n); at most one allocation.
void EncodeBase64(std::string_view bytes, std::string* out);

}  // namespace adblock::internal

#endif  // COMPONENTS_ADBLOCK_ENGINE_INTERNAL_BASE64_H_
