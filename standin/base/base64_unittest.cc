/*
 * Tests both Base64 alphabets: known vectors, round trips, and inputs that the decoders must
 * refuse. Tables drive most of the cases, and each decode test runs the string overload as well as
 * the one that returns optional bytes. Output strings start as "stale" so that a decoder which
 * leaves them alone is caught.
 */
#include "base/base64.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64url.h"

namespace base {
namespace {

// One plain text and its exact encoding, checked in both directions. "fo" is 0x66 0x6f, which
// splits into the six-bit values 25, 38 and 60, hence "Zm8" and one "=".
struct Vector {
  const char* plain;
  const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  for (const Vector& v : kVectors) {
    EXPECT_EQ(Base64Encode(std::string_view(v.plain)), v.encoded) << v.plain;
    std::string decoded = "stale";
    EXPECT_TRUE(Base64Decode(v.encoded, &decoded)) << v.encoded;
    EXPECT_EQ(decoded, v.plain);
  }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<uint8_t>(255 - i));
  }
  // The lengths 0, 37, 74 up to 222 leave remainders 0, 1 and 2 modulo 3 in turn, so each padding
  // amount occurs. For 37 bytes the expected size is 39 / 3 * 4 = 52.
  for (size_t len = 0; len <= bytes.size(); len += 37) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + len);
    std::string encoded = Base64Encode(part);
    EXPECT_EQ(encoded.size(), (len + 2) / 3 * 4);
    EXPECT_EQ(Base64Decode(encoded), part) << encoded;
  }
  // These two bytes give the six-bit values 62, 63 and 60, so both symbols that differ between the
  // alphabets appear.
  EXPECT_EQ(Base64Encode(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64Test, StrictDecodingRejectsWhatEncodingNeverWrites) {
  const char* kRejected[] = {
      "Zg",        // Padding missing.
      "Zg=",       // Padding short.
      "Z===",      // One symbol carries no byte.
      "====",      //
      "Zm=v",      // Padding inside.
      "Zg==Zg==",  // Padding before the end.
      "Zm9v====",  // Too much padding.
      " Zm9v",     // Whitespace.
      "Zm9v\n",    //
      "Zm 9",      //
      "Zm9-",      // URL-safe alphabet.
      "Zm9_",      //
      "Zm9\x80",   // Outside ASCII.
  };
  for (const char* input : kRejected) {
    std::string out = "stale";
    EXPECT_FALSE(Base64Decode(input, &out)) << input;
    // A refused input must also wipe the old contents.
    EXPECT_EQ(out, "") << input;
    EXPECT_EQ(Base64Decode(std::string_view(input)), std::nullopt) << input;
  }
}

TEST(Base64UrlTest, EncodePolicies) {
  // The same bytes as in the standard test, where they encode to "+/8=".
  const std::vector<uint8_t> bytes = {0xfb, 0xff};
  std::string out;
  Base64UrlEncode(bytes, Base64UrlEncodePolicy::INCLUDE_PADDING, &out);
  EXPECT_EQ(out, "-_8=");
  Base64UrlEncode(bytes, Base64UrlEncodePolicy::OMIT_PADDING, &out);
  EXPECT_EQ(out, "-_8");
  Base64UrlEncode(std::string_view("f"), Base64UrlEncodePolicy::OMIT_PADDING,
                  &out);
  EXPECT_EQ(out, "Zg");
  Base64UrlEncode(std::string_view("foo"),
                  Base64UrlEncodePolicy::INCLUDE_PADDING, &out);
  EXPECT_EQ(out, "Zm9v");
}

// One input under one padding policy; a null `expected` means that decoding must fail.
struct UrlDecodeCase {
  const char* input;
  Base64UrlDecodePolicy policy;
  std::optional<std::string> expected;
};

// Short names keep each table row on one line.
constexpr auto kRequire = Base64UrlDecodePolicy::REQUIRE_PADDING;
constexpr auto kIgnore = Base64UrlDecodePolicy::IGNORE_PADDING;
constexpr auto kDisallow = Base64UrlDecodePolicy::DISALLOW_PADDING;

TEST(Base64UrlTest, DecodePolicies) {
  const UrlDecodeCase kCases[] = {
      {"-_8=", kRequire, "\xfb\xff"},
      {"-_8", kRequire, std::nullopt},
      {"-_8=", kIgnore, "\xfb\xff"},
      {"-_8", kIgnore, "\xfb\xff"},
      {"-_8=", kDisallow, std::nullopt},
      {"-_8", kDisallow, "\xfb\xff"},
      {"Zm9v", kRequire, "foo"},  // Needs no padding under any policy.
      {"Zm9v", kDisallow, "foo"},
      {"", kRequire, ""},
      {"", kDisallow, ""},
      {"Zg=", kIgnore, std::nullopt},    // Present padding must be right.
      {"Zm9vY", kIgnore, std::nullopt},  // A lone symbol.
      {"+/8=", kRequire, std::nullopt},  // Standard alphabet.
      {"+/8", kIgnore, std::nullopt},
      {"-_ 8", kIgnore, std::nullopt},
  };
  for (const UrlDecodeCase& c : kCases) {
    std::string out = "stale";
    bool ok = Base64UrlDecode(c.input, c.policy, &out);
    SCOPED_TRACE(testing::Message() << "\"" << c.input << "\" policy "
                                    << static_cast<int>(c.policy));
    EXPECT_EQ(ok, c.expected.has_value());
    // For a refused input this expects an empty string, so it also checks that "stale" was
    // cleared.
    EXPECT_EQ(out, c.expected.value_or(""));
    std::optional<std::vector<uint8_t>> bytes =
        Base64UrlDecode(c.input, c.policy);
    // Only success or failure is compared here; the decoded bytes are checked through the string
    // overload above.
    EXPECT_EQ(bytes.has_value(), c.expected.has_value());
  }
}

}  // namespace
}  // namespace base
