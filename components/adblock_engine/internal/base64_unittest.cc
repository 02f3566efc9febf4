/*
 * Checks the codec in three ways: fixed pairs run in both directions, malformed texts that must be
 * refused, and round trips over short runs of all byte values.
 */
#include "components/adblock_engine/internal/base64.h"

#include <string>

#include "gtest/gtest.h"

namespace adblock::internal {
namespace {

struct Base64Case {
  std::string_view text;
  std::string_view bytes;
};

// Byte strings holding a NUL give their length explicitly, because a plain literal would end at
// the first NUL.
constexpr Base64Case kCanonical[] = {
    {"", ""},
    {"QQ==", "A"},
    {"QUI=", "AB"},
    {"QUJD", "ABC"},
    {"YWJj", "abc"},
    {"+/8=", "\xFB\xFF"},
    {"AA==", std::string_view("\0", 1)},
    {"//7t3Mu6qZiHdmVUQzIhEAA=",
     std::string_view(
         "\xFF\xFE\xED\xDC\xCB\xBA\xA9\x98\x87\x76\x65\x54\x43\x32\x21\x10\x00",
         17)},
};

TEST(Base64Test, DecodesAndReencodesCanonicalText) {
  for (const Base64Case& c : kCanonical) {
    const std::optional<std::string> decoded = DecodeBase64Strict(c.text);
    ASSERT_TRUE(decoded) << c.text;
    EXPECT_EQ(*decoded, c.bytes) << c.text;
    // Starts non-empty to show that the encoder appends instead of overwriting.
    std::string encoded = "x";
    EncodeBase64(c.bytes, &encoded);
    EXPECT_EQ(encoded, "x" + std::string(c.text)) << c.text;
  }
}

TEST(Base64Test, RefusesEveryNonCanonicalForm) {
  // Entries whose length is not a multiple of four fail before a character is read. "QR==" gets to
  // the last test: "R" is 17, whose low four bits are 0001, not zero.
  constexpr std::string_view kRefused[] = {
      "QQ",      // no padding
      "QQ=",     // short padding
      "QR==",    // unused bits set
      "QUJ=",    // unused bits set with one "="
      "Q Q==",   // space inside
      "QQ==\n",  // line break after
      "QUJD\r\nQQ==",
      "=QQ=",  // "=" before data
      "Q===",  // three "="
      "====",
      "QQ=A",      // data after "="
      "QQ==QUJD",  // padding in the middle
      "QUJ-",      // URL-safe alphabet
      "QUJ_",         "QUJ\xC3\xA9", "A",
  };
  for (std::string_view text : kRefused)
    EXPECT_FALSE(DecodeBase64Strict(text)) << text;
}

TEST(Base64Test, RoundTripsEveryByteAtEveryOffset) {
  std::string bytes;
  for (int i = 0; i < 256; ++i)
    bytes.push_back(static_cast<char>(i));
  // Lengths 0 to 5 cover each remainder of three, with and without a full group before it.
  for (size_t len = 0; len <= 5; ++len) {
    for (size_t start = 0; start + len <= bytes.size(); ++start) {
      const std::string_view piece(bytes.data() + start, len);
      std::string encoded;
      EncodeBase64(piece, &encoded);
      ASSERT_EQ(DecodeBase64Strict(encoded), std::string(piece)) << encoded;
    }
  }
}

}  // namespace
}  // namespace adblock::internal
