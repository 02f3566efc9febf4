// Numbers to and from text, independent of locale.
//
//   std::string s = base::NumberToString(42);        // "42"
//   int n;
//   if (base::StringToInt("17", &n)) ...
//
// The StringTo* functions accept an optional sign and digits only: leading or
// trailing whitespace or other characters make them return false. On failure
// the output still holds a best effort (the value parsed so far, or the
// saturated value on overflow), as callers of the platform expect.
// Threading: pure functions.

#ifndef BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_
#define BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_

#include <stddef.h>
#include <stdint.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

std::string NumberToString(int value);
std::string NumberToString(unsigned int value);
std::string NumberToString(long value);
std::string NumberToString(unsigned long value);
std::string NumberToString(long long value);
std::string NumberToString(unsigned long long value);
// The shortest text that reads back as the same double; exponent form only
// for very large or small magnitudes ("1e+21", "1e-7").
std::string NumberToString(double value);

[[nodiscard]] bool StringToInt(std::string_view input, int* output);
[[nodiscard]] bool StringToInt64(std::string_view input, int64_t* output);
[[nodiscard]] bool StringToUint64(std::string_view input, uint64_t* output);
// Finite decimal numbers with optional fraction and exponent; "inf", "nan"
// and hex forms are rejected.
[[nodiscard]] bool StringToDouble(std::string_view input, double* output);

// Upper-case hex, two digits per byte.
std::string HexEncode(const void* bytes, size_t size);
// Appends the two upper-case hex digits of `byte`.
void AppendHexEncodedByte(uint8_t byte, std::string& output);
std::string HexEncode(std::span<const uint8_t> bytes);
std::string HexEncode(std::string_view chars);
// Hex digits of either case, two per byte, nothing else. On failure returns
// false; `output` then holds the bytes before the first bad pair.
[[nodiscard]] bool HexStringToBytes(std::string_view input,
                                    std::vector<uint8_t>* output);

}  // namespace base

#endif  // BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_
