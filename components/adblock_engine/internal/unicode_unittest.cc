#include "components/adblock_engine/internal/unicode.h"

#include <gtest/gtest.h>

#include <string>

#include "components/adblock_engine/internal/byte_scan.h"

namespace adblock::internal {
namespace {

struct ValidationCase {
  std::string_view bytes;
  size_t valid_up_to;
  int error_len;  // 0: incomplete
};

TEST(Utf8ValidationTest, FindsTheFirstBadSequenceAndItsLength) {
  static constexpr ValidationCase kCases[] = {
      {"\xFF", 0, 1},
      {"abc\x80", 3, 1},
      {"\xC0\x80", 0, 1},          // overlong lead byte
      {"\xC3", 0, 0},              // text ends inside the sequence
      {"\xE2\x28\xA1", 0, 1},      // bad second byte
      {"\xE2\x82\x28", 0, 2},      // bad third byte
      {"\xE0\x80\x80", 0, 1},      // overlong three-byte form
      {"\xF4\x90\x80\x80", 0, 1},  // above U+10FFFF
      {"\xF0\x9F\x98\x28", 0, 3},  // bad fourth byte
      {"\xF0\x9F\x98", 0, 0},
      {"0123456789abcdef\xF5", 16, 1},  // after the eight-byte fast path
  };
  for (const ValidationCase& c : kCases) {
    const std::optional<Utf8Error> error = ValidateUtf8(c.bytes);
    ASSERT_TRUE(error.has_value()) << testing::PrintToString(c.bytes);
    EXPECT_EQ(error->valid_up_to, c.valid_up_to)
        << testing::PrintToString(c.bytes);
    if (c.error_len == 0)
      EXPECT_FALSE(error->error_len.has_value());
    else
      EXPECT_EQ(error->error_len, c.error_len);
  }
  for (std::string_view good :
       {"", "plain", "caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_FALSE(ValidateUtf8(good).has_value())
        << testing::PrintToString(good);
  }
}

TEST(WhiteSpaceTest, TrimsUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(TrimWhiteSpace(" \t\r\n\v\f x \xC2\xA0"), "x");
  EXPECT_EQ(TrimWhiteSpace("\xE3\x80\x80x\xE2\x80\xAF"),
            "x");                                           // U+3000, U+202F
  EXPECT_EQ(TrimWhiteSpace("\xC2\x85x\xE2\x80\xA8"), "x");  // U+0085, U+2028
  // U+200B (zero width space) and U+001C are not White_Space.
  EXPECT_EQ(TrimWhiteSpace("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");
  EXPECT_EQ(TrimWhiteSpace("\x1Cx"), "\x1Cx");
  EXPECT_EQ(TrimWhiteSpace("   "), "");
}

TEST(TokenCharTest, AlphabeticAndNumbers) {
  EXPECT_TRUE(IsNonAsciiTokenChar(0xE9));    // é
  EXPECT_TRUE(IsNonAsciiTokenChar(0x4E2D));  // CJK
  EXPECT_TRUE(IsNonAsciiTokenChar(0x0663));  // Arabic-Indic digit (Nd)
  EXPECT_TRUE(IsNonAsciiTokenChar(0x2167));  // Roman numeral (Nl)
  EXPECT_TRUE(IsNonAsciiTokenChar(0xB2));    // superscript two (No)
  EXPECT_TRUE(IsNonAsciiTokenChar(0x0345));  // Other_Alphabetic mark
  EXPECT_FALSE(IsNonAsciiTokenChar(0xA0));
  EXPECT_FALSE(IsNonAsciiTokenChar(0x2014));   // em dash
  EXPECT_FALSE(IsNonAsciiTokenChar(0x1F600));  // emoji
  EXPECT_FALSE(IsNonAsciiTokenChar(0x10FFFF));
}

// The word-at-a-time scans against their byte-at-a-time meaning, with every
// byte value at every place of texts shorter than a word, of whole words and
// of words and a tail, among neighbours chosen to provoke carries and borrows
// between bytes.
TEST(ByteScanTest, AgreesWithByteAtATimeForms) {
  for (const size_t length : {1, 7, 8, 16, 19}) {
    for (const char filler : {'a', '@', '[', '\x7F', '\x80', '\xFF'}) {
      for (int value = 0; value < 256; ++value) {
        for (size_t at = 0; at < length; ++at) {
          std::string text(length, filler);
          text[at] = static_cast<char>(value);
          const std::string_view view = text;
          SCOPED_TRACE(testing::Message()
                       << "length " << length << ", filler " << int{filler}
                       << ", byte " << value << " at " << at);
          EXPECT_EQ((FindAnyByte<'*', '^'>(view)), view.find_first_of("*^"));
          EXPECT_EQ((FindAnyByte<'/', '^', '*'>(view)),
                    view.find_first_of("/^*"));
          EXPECT_EQ(FindLastByte(view, static_cast<char>(value)),
                    view.rfind(static_cast<char>(value)));
          EXPECT_EQ(FindLastByte(view, '$'), view.rfind('$'));
          bool ascii = true;
          bool upper = false;
          std::string lowered(view);
          for (char& c : lowered) {
            ascii &= static_cast<unsigned char>(c) < 0x80;
            upper |= c >= 'A' && c <= 'Z';
            c = AsciiToLower(c);
          }
          EXPECT_EQ(IsAscii(view), ascii);
          EXPECT_EQ(HasAsciiUpper(view), upper);
          EXPECT_EQ(IsLowerCaseAscii(view), ascii && !upper);
          EXPECT_EQ(AsciiLowered(view), lowered);
        }
      }
    }
  }
}

}  // namespace
}  // namespace adblock::internal
