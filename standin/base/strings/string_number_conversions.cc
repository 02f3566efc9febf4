#include "base/strings/string_number_conversions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/strings/string_util.h"

namespace base {

namespace {

template <typename T>
std::string IntToString(T value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof(buf), value);
  return std::string(buf, r.ptr);
}

std::u16string ASCIIToU16(const std::string& s) {
  return std::u16string(s.begin(), s.end());
}

// Parses [sign]digits in `base`, saturating on overflow.
template <typename T, typename Char>
bool StringToIntT(std::basic_string_view<Char> in, T* out, int base = 10) {
  *out = 0;
  if (in.empty()) {
    return false;
  }
  size_t i = 0;
  bool negative = false;
  if (in[0] == '-' || in[0] == '+') {
    negative = in[0] == '-';
    if (negative && !std::is_signed_v<T>) {
      return false;
    }
    ++i;
  }
  if (base == 16 && in.size() >= i + 2 && in[i] == '0' &&
      (in[i + 1] == 'x' || in[i + 1] == 'X')) {
    i += 2;
  }
  if (i == in.size()) {
    return false;
  }
  T value = 0;
  for (; i < in.size(); ++i) {
    Char c = in[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && IsHexDigit(c)) {
      digit = HexDigitToInt(c);
    } else {
      *out = value;
      return false;
    }
    if (digit >= base) {
      *out = value;
      return false;
    }
    T next;
    bool overflow = __builtin_mul_overflow(value, static_cast<T>(base), &next);
    if (!overflow) {
      overflow = negative ? __builtin_sub_overflow(next, static_cast<T>(digit), &next)
                          : __builtin_add_overflow(next, static_cast<T>(digit), &next);
    }
    if (overflow) {
      *out = negative ? std::numeric_limits<T>::min()
                      : std::numeric_limits<T>::max();
      return false;
    }
    value = next;
  }
  *out = value;
  return true;
}

// Hex parsing of unsigned-sized values that may be stored in a signed type
// ("0xFFFFFFFF" is -1 as an int, as the platform's callers expect).
template <typename T>
bool HexToSignedT(std::string_view in, T* out) {
  using U = std::make_unsigned_t<T>;
  bool negative = !in.empty() && in[0] == '-';
  U u = 0;
  bool ok;
  if (negative) {
    T value;
    ok = StringToIntT<T>(in, &value, 16);
    *out = value;
    return ok;
  }
  ok = StringToIntT<U>(in, &u, 16);
  *out = static_cast<T>(u);
  return ok;
}

}  // namespace

std::string NumberToString(int value) { return IntToString(value); }
std::string NumberToString(unsigned int value) { return IntToString(value); }
std::string NumberToString(long value) { return IntToString(value); }
std::string NumberToString(unsigned long value) { return IntToString(value); }
std::string NumberToString(long long value) { return IntToString(value); }
std::string NumberToString(unsigned long long value) {
  return IntToString(value);
}

std::string NumberToString(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  if (value == 0) {
    return std::signbit(value) ? "-0" : "0";
  }
  // Shortest digits in scientific form, then laid out the way script engines
  // print numbers: plain for decimal exponents in [-6, 21), exponent form otherwise.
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
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'),
                  sci.data() + sci.size(), exponent);
  int n = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  if (exponent >= 21 || exponent < -6) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'e';
    out += exponent > 0 ? '+' : '-';
    out += IntToString(exponent < 0 ? -exponent : exponent);
  } else if (exponent >= n - 1) {
    out += digits;
    out.append(static_cast<size_t>(exponent - (n - 1)), '0');
  } else if (exponent >= 0) {
    out.append(digits, 0, static_cast<size_t>(exponent + 1));
    out += '.';
    out.append(digits, static_cast<size_t>(exponent + 1));
  } else {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

std::u16string NumberToString16(int value) {
  return ASCIIToU16(NumberToString(value));
}
std::u16string NumberToString16(int64_t value) {
  return ASCIIToU16(NumberToString(static_cast<long long>(value)));
}
std::u16string NumberToString16(uint64_t value) {
  return ASCIIToU16(NumberToString(static_cast<unsigned long long>(value)));
}
std::u16string NumberToString16(double value) {
  return ASCIIToU16(NumberToString(value));
}

bool StringToInt(std::string_view input, int* output) {
  return StringToIntT(input, output);
}
bool StringToUint(std::string_view input, unsigned* output) {
  return StringToIntT(input, output);
}
bool StringToInt64(std::string_view input, int64_t* output) {
  return StringToIntT(input, output);
}
bool StringToUint64(std::string_view input, uint64_t* output) {
  return StringToIntT(input, output);
}
bool StringToSizeT(std::string_view input, size_t* output) {
  return StringToIntT(input, output);
}
bool StringToInt(std::u16string_view input, int* output) {
  return StringToIntT(input, output);
}
bool StringToInt64(std::u16string_view input, int64_t* output) {
  return StringToIntT(input, output);
}
bool StringToUint64(std::u16string_view input, uint64_t* output) {
  return StringToIntT(input, output);
}

bool StringToDouble(std::string_view input, double* output) {
  *output = 0;
  std::string_view s = input;
  if (s.empty()) {
    return false;
  }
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
  return r.ptr == s.data() + s.size();
}

std::string HexEncode(const void* bytes, size_t size) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const uint8_t* p = static_cast<const uint8_t*>(bytes);
  std::string out(size * 2, '\0');
  for (size_t i = 0; i < size; ++i) {
    out[2 * i] = kHex[p[i] >> 4];
    out[2 * i + 1] = kHex[p[i] & 0xF];
  }
  return out;
}
std::string HexEncode(std::span<const uint8_t> bytes) {
  return HexEncode(bytes.data(), bytes.size());
}
std::string HexEncode(std::string_view chars) {
  return HexEncode(chars.data(), chars.size());
}

bool HexStringToInt(std::string_view input, int* output) {
  return HexToSignedT(input, output);
}
bool HexStringToUInt(std::string_view input, uint32_t* output) {
  return StringToIntT(input, output, 16);
}
bool HexStringToInt64(std::string_view input, int64_t* output) {
  return HexToSignedT(input, output);
}
bool HexStringToUInt64(std::string_view input, uint64_t* output) {
  return StringToIntT(input, output, 16);
}

namespace {
template <typename Out>
bool HexToBytesT(std::string_view input, Out&& emit) {
  if (input.size() % 2 != 0) {
    return false;
  }
  for (size_t i = 0; i < input.size(); i += 2) {
    if (!IsHexDigit(input[i]) || !IsHexDigit(input[i + 1])) {
      return false;
    }
    emit(static_cast<uint8_t>((HexDigitToInt(input[i]) << 4) |
                              HexDigitToInt(input[i + 1])));
  }
  return true;
}
}  // namespace

bool HexStringToBytes(std::string_view input, std::vector<uint8_t>* output) {
  return HexToBytesT(input, [&](uint8_t b) { output->push_back(b); });
}
bool HexStringToString(std::string_view input, std::string* output) {
  return HexToBytesT(input,
                     [&](uint8_t b) { output->push_back(static_cast<char>(b)); });
}
bool HexStringToSpan(std::string_view input, std::span<uint8_t> output) {
  if (input.size() != output.size() * 2) {
    return false;
  }
  size_t i = 0;
  return HexToBytesT(input, [&](uint8_t b) { output[i++] = b; });
}

}  // namespace base
