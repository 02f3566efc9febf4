#include "base/base64url.h"

#include <algorithm>

#include "base/base64.h"
#include "base/check.h"

namespace base {
namespace {

void ToUrlAlphabet(Base64UrlEncodePolicy policy, std::string* text) {
  std::replace(text->begin(), text->end(), '+', '-');
  std::replace(text->begin(), text->end(), '/', '_');
  if (policy == Base64UrlEncodePolicy::OMIT_PADDING) {
    text->erase(text->find_last_not_of('=') + 1);
  }
}

// The standard-alphabet, padded form of `input`, or nullopt where the input
// breaks the alphabet or the padding policy.
std::optional<std::string> ToStandardForm(std::string_view input,
                                          Base64UrlDecodePolicy policy) {
  if (input.find_first_of("+/") != std::string_view::npos) {
    return std::nullopt;
  }
  const bool padded = !input.empty() && input.back() == '=';
  switch (policy) {
    case Base64UrlDecodePolicy::REQUIRE_PADDING:
      if (input.size() % 4 != 0) {
        return std::nullopt;
      }
      break;
    case Base64UrlDecodePolicy::DISALLOW_PADDING:
      if (input.find('=') != std::string_view::npos) {
        return std::nullopt;
      }
      break;
    case Base64UrlDecodePolicy::IGNORE_PADDING:
      break;
  }
  std::string text(input);
  std::replace(text.begin(), text.end(), '-', '+');
  std::replace(text.begin(), text.end(), '_', '/');
  if (!padded) {
    // A lone trailing symbol carries fewer than 8 bits: no padding mends it.
    if (text.size() % 4 == 1) {
      return std::nullopt;
    }
    text.append((4 - text.size() % 4) % 4, '=');
  }
  return text;
}

}  // namespace

void Base64UrlEncode(span<const uint8_t> input,
                     Base64UrlEncodePolicy policy,
                     std::string* output) {
  CHECK(output);
  *output = Base64Encode(input);
  ToUrlAlphabet(policy, output);
}

void Base64UrlEncode(std::string_view input,
                     Base64UrlEncodePolicy policy,
                     std::string* output) {
  CHECK(output);
  *output = Base64Encode(input);
  ToUrlAlphabet(policy, output);
}

bool Base64UrlDecode(std::string_view input,
                     Base64UrlDecodePolicy policy,
                     std::string* output) {
  CHECK(output);
  std::optional<std::string> standard = ToStandardForm(input, policy);
  if (!standard) {
    output->clear();
    return false;
  }
  return Base64Decode(*standard, output);
}

std::optional<std::vector<uint8_t>> Base64UrlDecode(
    std::string_view input,
    Base64UrlDecodePolicy policy) {
  std::optional<std::string> standard = ToStandardForm(input, policy);
  if (!standard) {
    return std::nullopt;
  }
  return Base64Decode(*standard);
}

}  // namespace base
