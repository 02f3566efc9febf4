/*
 * Makes and parses UUID text, holding a Uuid as 36 lower-case characters or as an empty string
 * when invalid. Both parsers share one helper, whose empty result becomes an invalid Uuid. The
 * private constructor checks nothing, so its callers must pass text already in that form.
 */
#include "base/uuid.h"

#include <stdint.h>

#include <ostream>

#include "base/rand_util.h"
#include "base/strings/string_util.h"
#include "base/strings/stringprintf.h"

namespace base {
namespace {

constexpr size_t kLength = 36;

// Groups of 8, 4, 4 and 4 digits put the hyphens here; the last 12 digits fill 24 to 35.
bool IsHyphenPosition(size_t i) {
  return i == 8 || i == 13 || i == 18 || i == 23;
}

bool IsLowerHex(char c) {
  return IsHexDigit(c) && !IsAsciiUpper(c);
}

// The lower-case form of `input`, or empty where it is not a UUID.
std::string Parse(std::string_view input, bool allow_upper) {
  if (input.size() != kLength) {
    return {};
  }
  std::string out(input);
  for (size_t i = 0; i < kLength; ++i) {
    char& c = out[i];
    if (IsHyphenPosition(i)) {
      if (c != '-') {
        return {};
      }
      continue;
    }
    // Lowering comes before the check, which refuses 'A' to 'F'.
    if (allow_upper) {
      c = ToLowerASCII(c);
    }
    if (!IsLowerHex(c)) {
      return {};
    }
  }
  return out;
}

}  // namespace

// static
Uuid Uuid::GenerateRandomV4() {
  uint64_t bytes[2];
  RandBytes(bytes, sizeof(bytes));
  // Version 4 in the high nibble of octet 6; variant 10 in octet 8.
  bytes[0] = (bytes[0] & 0xffffffffffff0fffull) | 0x0000000000004000ull;
  // Clearing two bits and setting the top one leaves a first digit of 8 to b: f becomes 3, then b.
  bytes[1] = (bytes[1] & 0x3fffffffffffffffull) | 0x8000000000000000ull;
  // Zero padding keeps the length at 36 even when a group starts with zeros.
  return Uuid(StringPrintf(
      "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(bytes[0] >> 32),
      static_cast<unsigned>((bytes[0] >> 16) & 0xffff),
      static_cast<unsigned>(bytes[0] & 0xffff),
      static_cast<unsigned>(bytes[1] >> 48),
      static_cast<unsigned long long>(bytes[1] & 0xffffffffffffull)));
}

// static
Uuid Uuid::ParseCaseInsensitive(std::string_view input) {
  return Uuid(Parse(input, /*allow_upper=*/true));
}

// static
Uuid Uuid::ParseLowercase(std::string_view input) {
  return Uuid(Parse(input, /*allow_upper=*/false));
}

Uuid::Uuid() = default;
Uuid::Uuid(const Uuid&) = default;
Uuid& Uuid::operator=(const Uuid&) = default;
Uuid::Uuid(Uuid&&) noexcept = default;
Uuid& Uuid::operator=(Uuid&&) noexcept = default;
Uuid::~Uuid() = default;

Uuid::Uuid(std::string lowercase) : lowercase_(std::move(lowercase)) {}

std::ostream& operator<<(std::ostream& out, const Uuid& uuid) {
  return out << uuid.AsLowercaseString();
}

}  // namespace base
