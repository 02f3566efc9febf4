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
std::u16string NumberToString16(int value);
std::u16string NumberToString16(int64_t value);
std::u16string NumberToString16(uint64_t value);
std::u16string NumberToString16(double value);

[[nodiscard]] bool StringToInt(std::string_view input, int* output);
[[nodiscard]] bool StringToUint(std::string_view input, unsigned* output);
[[nodiscard]] bool StringToInt64(std::string_view input, int64_t* output);
[[nodiscard]] bool StringToUint64(std::string_view input, uint64_t* output);
[[nodiscard]] bool StringToSizeT(std::string_view input, size_t* output);
[[nodiscard]] bool StringToInt(std::u16string_view input, int* output);
[[nodiscard]] bool StringToInt64(std::u16string_view input, int64_t* output);
[[nodiscard]] bool StringToUint64(std::u16string_view input, uint64_t* output);
// Finite decimal numbers with optional fraction and exponent; "inf", "nan"
// and hex forms are rejected.
[[nodiscard]] bool StringToDouble(std::string_view input, double* output);

// Upper-case hex, two digits per byte.
std::string HexEncode(const void* bytes, size_t size);
std::string HexEncode(std::span<const uint8_t> bytes);
std::string HexEncode(std::string_view chars);

// Hex text (optional "0x"; either case) to a number. Overflow returns false.
[[nodiscard]] bool HexStringToInt(std::string_view input, int* output);
[[nodiscard]] bool HexStringToUInt(std::string_view input, uint32_t* output);
[[nodiscard]] bool HexStringToInt64(std::string_view input, int64_t* output);
[[nodiscard]] bool HexStringToUInt64(std::string_view input, uint64_t* output);
// Pairs of hex digits to bytes; false on an odd length or a non-hex digit.
[[nodiscard]] bool HexStringToBytes(std::string_view input,
                                    std::vector<uint8_t>* output);
[[nodiscard]] bool HexStringToString(std::string_view input,
                                     std::string* output);
[[nodiscard]] bool HexStringToSpan(std::string_view input,
                                   std::span<uint8_t> output);

}  // namespace base

#endif  // BASE_STRINGS_STRING_NUMBER_CONVERSIONS_H_
