/*
 * Wraps Abseil's web-safe Base64 codec and adds explicit padding policies. The encoders meet in
 * Encode, which pads the unpadded result on request. The decoders run IsAcceptedForm first and let
 * Abseil decode only what passes, clearing the output on failure.
 */
#include "base/base64url.h"

#include <absl/strings/ascii.h>
#include <absl/strings/escaping.h>

#include "base/check.h"
#include "base/strings/internal/absl_view.h"

namespace base {

namespace {

void Encode(std::string_view input,
            Base64UrlEncodePolicy policy,
            std::string* output) {
  CHECK(output);
  *output = absl::WebSafeBase64Escape(internal::ToAbsl(input));  // Unpadded.
  if (policy == Base64UrlEncodePolicy::INCLUDE_PADDING) {
    // Lengths 2, 3 and 4 get two, one and no "="; the outer modulo turns 4 into 0 for a complete
    // group.
    output->append((4 - output->size() % 4) % 4, '=');
  }
}

// The decoder takes whitespace and either padding; this reader takes the
// URL-safe alphabet only, padded as `policy` says.
bool IsAcceptedForm(std::string_view input, Base64UrlDecodePolicy policy) {
  size_t end = input.size();
  // Removes two "=" at most; one left in the body, as in "Zg==Zg==", fails the alphabet test
  // below.
  for (int i = 0; i < 2 && end > 0 && input[end - 1] == '='; ++i) {
    --end;
  }
  const bool padded = end < input.size();
  for (char c : input.substr(0, end)) {
    if (!absl::ascii_isalnum(static_cast<unsigned char>(c)) && c != '-' &&
        c != '_') {
      return false;
    }
  }
  switch (policy) {
    case Base64UrlDecodePolicy::REQUIRE_PADDING:
      // Asks for whole groups, not for an "=": "Zm9v" passes and "-_8" does not.
      return input.size() % 4 == 0;
    case Base64UrlDecodePolicy::DISALLOW_PADDING:
      return !padded;
    case Base64UrlDecodePolicy::IGNORE_PADDING:
      // Padding that is present must still be complete.
      return !padded || input.size() % 4 == 0;
  }
  // Reached only by a value outside the enumerators.
  return false;
}

}  // namespace

void Base64UrlEncode(span<const uint8_t> input,
                     Base64UrlEncodePolicy policy,
                     std::string* output) {
  Encode(std::string_view(reinterpret_cast<const char*>(input.data()),
                          input.size()),
         policy, output);
}

void Base64UrlEncode(std::string_view input,
                     Base64UrlEncodePolicy policy,
                     std::string* output) {
  Encode(input, policy, output);
}

bool Base64UrlDecode(std::string_view input,
                     Base64UrlDecodePolicy policy,
                     std::string* output) {
  CHECK(output);
  // An unpadded lone symbol, as in "Zm9vY", passes the form check under IGNORE_PADDING and is left
  // for the decoder to refuse.
  if (!IsAcceptedForm(input, policy) ||
      !absl::WebSafeBase64Unescape(internal::ToAbsl(input), output)) {
    output->clear();
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> Base64UrlDecode(
    std::string_view input,
    Base64UrlDecodePolicy policy) {
  std::string decoded;
  if (!Base64UrlDecode(input, policy, &decoded)) {
    return std::nullopt;
  }
  return std::vector<uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace base
