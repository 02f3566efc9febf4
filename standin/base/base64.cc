/*
 * Wraps Abseil's Base64 codec and puts a strict form check in front of decoding. Both decoders
 * share one path: check the form, decode into a string, and clear that string on failure.
 */
#include "base/base64.h"

#include <absl/strings/ascii.h>
#include <absl/strings/escaping.h>

#include "base/check.h"
#include "base/strings/internal/absl_view.h"

namespace base {

namespace {

std::string_view AsStringView(span<const uint8_t> bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()),
                          bytes.size());
}

// The decoder takes whitespace and missing padding; this reader takes only
// what Base64Encode writes.
bool IsCanonicalForm(std::string_view input) {
  if (input.size() % 4 != 0) {
    return false;
  }
  size_t end = input.size();
  // Strips two "=" at most, so a third stays in the body and fails the alphabet test: "Z==="
  // leaves "Z=".
  for (int i = 0; i < 2 && end > 0 && input[end - 1] == '='; ++i) {
    --end;
  }
  for (char c : input.substr(0, end)) {
    if (!absl::ascii_isalnum(static_cast<unsigned char>(c)) && c != '+' &&
        c != '/') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string Base64Encode(span<const uint8_t> input) {
  return absl::Base64Escape(internal::ToAbsl(AsStringView(input)));
}

std::string Base64Encode(std::string_view input) {
  return absl::Base64Escape(internal::ToAbsl(input));
}

bool Base64Decode(std::string_view input, std::string* output) {
  CHECK(output);
  if (!IsCanonicalForm(input) ||
      !absl::Base64Unescape(internal::ToAbsl(input), output)) {
    // The form check can fail before the decoder touches `output`, so the caller's old contents
    // are cleared here.
    output->clear();
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view input) {
  std::string decoded;
  // Two arguments select the bool overload, so this is no recursion.
  if (!Base64Decode(input, &decoded)) {
    return std::nullopt;
  }
  return std::vector<uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace base
