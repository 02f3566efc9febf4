/*
 * Runs the number and hex conversions over tables of inputs and expected results. In the number
 * parsing tables an empty optional marks input that must be refused, and the converted value is
 * compared only where success is expected. One integer table drives three parsers, with the
 * expected outcome for int and uint64 worked out from the 64-bit value.
 */
#include "base/strings/string_number_conversions.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace base {
namespace {

TEST(StringNumberConversionsTest, StringToIntegers) {
  struct Case {
    const char* input;
    std::optional<int64_t> value;  // nullopt: refused
  };
  const Case kCases[] = {
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"2147483648", 2147483648},  // Beyond int, within int64.
      {"-2147483648", -2147483648LL},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"\t1", std::nullopt},
      {"1\n", std::nullopt},
      {"1a", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const Case& c : kCases) {
    int64_t value64 = 0;
    EXPECT_EQ(c.value.has_value(), StringToInt64(c.input, &value64)) << c.input;
    if (c.value) {
      EXPECT_EQ(*c.value, value64) << c.input;
    }
    // A refused input counts as not fitting. 2147483648 is valid for int64 but one above
    // INT32_MAX, so StringToInt must return false for it.
    const bool fits_int =
        c.value && *c.value >= INT32_MIN && *c.value <= INT32_MAX;
    int value = 0;
    EXPECT_EQ(fits_int, StringToInt(c.input, &value)) << c.input;
    if (fits_int) {
      EXPECT_EQ(*c.value, value) << c.input;
    }
    // Negative values such as -42 parse as int64 but must fail here. For this type the loop checks
    // the return value, not the number stored.
    const bool fits_uint64 = c.value && *c.value >= 0;
    uint64_t unsigned_value = 0;
    EXPECT_EQ(fits_uint64, StringToUint64(c.input, &unsigned_value)) << c.input;
  }
  int64_t too_big = 0;
  // One past the int64 maximum, which the table's value type cannot hold.
  EXPECT_FALSE(StringToInt64("9223372036854775808", &too_big));
  uint64_t max = 0;
  EXPECT_TRUE(StringToUint64("18446744073709551615", &max));
  EXPECT_EQ(std::numeric_limits<uint64_t>::max(), max);
  EXPECT_FALSE(StringToUint64("18446744073709551616", &max));
}

TEST(StringNumberConversionsTest, StringToDouble) {
  struct Case {
    const char* input;
    std::optional<double> value;
  };
  const Case kCases[] = {
      {"1.5", 1.5},          {"-0.25", -0.25},      {"1e3", 1000.0},
      {".5", 0.5},           {"+2", 2.0},           {"", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"0x1p3", std::nullopt},
      {" 1", std::nullopt},  {"1 ", std::nullopt},  {"1e400", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const Case& c : kCases) {
    double value = 0;
    EXPECT_EQ(c.value.has_value(), StringToDouble(c.input, &value)) << c.input;
    if (c.value) {
      // Exact comparison works because the parser must yield the same nearest double as the
      // literal in the table.
      EXPECT_EQ(*c.value, value) << c.input;
    }
  }
}

TEST(StringNumberConversionsTest, NumberToStringAndHex) {
  EXPECT_EQ("-2147483648", NumberToString(std::numeric_limits<int>::min()));
  EXPECT_EQ("18446744073709551615",
            NumberToString(std::numeric_limits<unsigned long long>::max()));
  EXPECT_EQ("0", NumberToString(0u));
  struct DoubleCase {
    double value;
    const char* text;
  };
  // The pairs 1e20 and 1e21, and 1.5e-6 and 1e-7, sit on either side of the switches between plain
  // and exponent form.
  const DoubleCase kDoubles[] = {
      {0.0, "0"},     {-0.0, "-0"},          {1.0, "1"},
      {0.1, "0.1"},   {1e21, "1e+21"},       {1e20, "100000000000000000000"},
      {1e-7, "1e-7"}, {1.5e-6, "0.0000015"}, {-2.5, "-2.5"},
  };
  for (const DoubleCase& c : kDoubles) {
    EXPECT_EQ(c.text, NumberToString(c.value)) << c.text;
  }
  // The explicit length is needed because the first byte is zero and would end a C string at once.
  EXPECT_EQ("00FF10", HexEncode(std::string_view("\x00\xFF\x10", 3)));
  EXPECT_EQ("", HexEncode(std::string_view()));
}

TEST(StringNumberConversionsTest, HexStringToBytes) {
  struct Case {
    const char* input;
    bool ok;
    std::vector<uint8_t> bytes;
  };
  const Case kCases[] = {
      {"", true, {}},
      {"00fF10", true, {0x00, 0xff, 0x10}},
      {"0", false, {}},
      {"0g", false, {}},
      {"01 2", false, {0x01}},
      {"0x01", false, {}},
  };
  for (const Case& c : kCases) {
    // The starting byte shows that old contents are discarded, even when decoding fails on the
    // first pair.
    std::vector<uint8_t> out = {0x55};
    EXPECT_EQ(HexStringToBytes(c.input, &out), c.ok) << c.input;
    EXPECT_EQ(out, c.bytes) << c.input;
  }
}

}  // namespace
}  // namespace base
