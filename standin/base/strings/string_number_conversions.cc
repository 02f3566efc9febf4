/*
 * Converts integers, doubles and bytes to text and back. Integer work goes to Abseil, behind a
 * whitespace check when parsing, while doubles use std::to_chars and std::from_chars with extra
 * steps for layout and accepted forms. The parsers report success through the return value and
 * write through the output pointer, which must not be null. The hex encoders share one routine per
 * byte, and decoding works on pairs of digits.
 */
#include "base/strings/string_number_conversions.h"

#include <absl/strings/ascii.h>
#include <absl/strings/numbers.h>
#include <absl/strings/str_cat.h>

#include <charconv>
#include <cmath>

#include "base/strings/internal/absl_view.h"
#include "base/strings/string_util.h"

namespace base {

namespace {

// Abseil's parser takes surrounding whitespace; ours refuses it. Otherwise
// the two agree: an optional sign, decimal digits, and on failure the value
// read so far or the saturated one.
template <typename T>
bool StringToIntT(std::string_view input, T* output) {
  // The empty check comes first because front() and back() need at least one character. Whitespace
  // inside the text, as in "1 2", is left to the parser, which rejects it.
  if (!input.empty() &&
      (absl::ascii_isspace(static_cast<unsigned char>(input.front())) ||
       absl::ascii_isspace(static_cast<unsigned char>(input.back())))) {
    *output = 0;
    return false;
  }
  return absl::SimpleAtoi(internal::ToAbsl(input), output);
}

}  // namespace

std::string NumberToString(int value) {
  return absl::StrCat(value);
}
std::string NumberToString(unsigned int value) {
  return absl::StrCat(value);
}
std::string NumberToString(long value) {
  return absl::StrCat(value);
}
std::string NumberToString(unsigned long value) {
  return absl::StrCat(value);
}
std::string NumberToString(long long value) {
  return absl::StrCat(value);
}
std::string NumberToString(unsigned long long value) {
  return absl::StrCat(value);
}

std::string NumberToString(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  // -0.0 compares equal to 0, so the sign bit is what tells them apart.
  if (value == 0) {
    return std::signbit(value) ? "-0" : "0";
  }
  // Shortest digits in scientific form, then laid out the way script engines
  // print numbers: plain for decimal exponents in [-6, 21), exponent form
  // otherwise.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof(buf), value,
                         std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
  bool negative = sci[0] == '-';
  if (negative) {
    sci.remove_prefix(1);
  }
  size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') {
      digits.push_back(c);
    }
  }
  int exponent = 0;
  // std::from_chars does not accept a leading '+', so it is stepped over, while a '-' is kept.
  // Parsing to an int also drops zero padding, turning "e-07" into -7.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'),
                  sci.data() + sci.size(), exponent);
  int n = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  // The decimal point belongs after the first exponent + 1 digits. For 123.45 the digits are
  // "12345" and the exponent is 2, so three digits precede the point; 1e20 has one digit and needs
  // 20 zeros appended.
  if (exponent >= 21 || exponent < -6) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    out += exponent > 0 ? '+' : '-';
    absl::StrAppend(&out, exponent < 0 ? -exponent : exponent);
  } else if (exponent >= n - 1) {
    out += digits;
    out.append(static_cast<size_t>(exponent - (n - 1)), '0');
  } else if (exponent >= 0) {
    out.append(digits, 0, static_cast<size_t>(exponent + 1));
    out += '.';
    out.append(digits, static_cast<size_t>(exponent + 1));
  } else {
    out += "0.";
    // For 1.5e-6 this writes five zeros before "15", giving 0.0000015.
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

bool StringToInt(std::string_view input, int* output) {
  return StringToIntT(input, output);
}
bool StringToInt64(std::string_view input, int64_t* output) {
  return StringToIntT(input, output);
}
bool StringToUint64(std::string_view input, uint64_t* output) {
  return StringToIntT(input, output);
}
bool StringToDouble(std::string_view input, double* output) {
  *output = 0;
  std::string_view s = input;
  if (s.empty()) {
    return false;
  }
  // std::from_chars takes '-' but not '+', so the plus is removed here. "+-1" must be refused
  // explicitly, since the remaining "-1" would parse.
  bool plus = s[0] == '+';
  if (plus) {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') {
      return false;
    }
  }
  // Only decimal forms: a digit or '.' must follow the sign.
  size_t first = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (first >= s.size() || !(IsAsciiDigit(s[first]) || s[first] == '.')) {
    return false;
  }
  double value = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), value,
                           std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow gives +/-HUGE_VAL, underflow 0: both reported as failures.
    bool negative = s[0] == '-';
    *output = 0;
    for (char c : s) {
      if (c == 'e' || c == 'E') {
        break;
      }
      if (c >= '1' && c <= '9') {
        *output = negative ? -HUGE_VAL : HUGE_VAL;
        break;
      }
    }
    return false;
  }
  if (r.ec != std::errc()) {
    return false;
  }
  *output = value;
  // Trailing characters make the result false, though the output already holds the parsed prefix:
  // "1 " leaves 1 and "0x1p3" leaves 0.
  return r.ptr == s.data() + s.size();
}

std::string HexEncode(const void* bytes, size_t size) {
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    AppendHexEncodedByte(static_cast<const uint8_t*>(bytes)[i], out);
  }
  return out;
}

void AppendHexEncodedByte(uint8_t byte, std::string& output) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  output.push_back(kHexDigits[byte >> 4]);
  output.push_back(kHexDigits[byte & 0xF]);
}

std::string HexEncode(std::span<const uint8_t> bytes) {
  return HexEncode(bytes.data(), bytes.size());
}

std::string HexEncode(std::string_view chars) {
  return HexEncode(chars.data(), chars.size());
}

bool HexStringToBytes(std::string_view input, std::vector<uint8_t>* output) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') {
      return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
      return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
      return c - 'A' + 10;
    }
    return -1;
  };
  // Cleared before the length check, so input of odd length leaves an empty vector.
  output->clear();
  if (input.size() % 2 != 0) {
    return false;
  }
  for (size_t i = 0; i < input.size(); i += 2) {
    int high = digit(input[i]);
    int low = digit(input[i + 1]);
    // Both digits are checked before the byte is written, so "01 2" keeps 0x01 and stops at the
    // pair " 2".
    if (high < 0 || low < 0) {
      return false;
    }
    output->push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return true;
}

}  // namespace base
