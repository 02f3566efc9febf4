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

// The two decoding rules on the same bytes: DecodeUtf8 gives one U+FFFD per
// byte of a bad sequence, NextCodePoint one per maximal subpart (the lead
// and the continuation bytes that could still have completed it).
struct DecodeCase {
  std::string_view bytes;
  std::u32string per_byte;
  std::u32string per_subpart;
};

TEST(Utf8DecodeTest, BadSequencesByByteAndByMaximalSubpart) {
  static const DecodeCase kCases[] = {
      {"a\xC3\xA9", U"a\u00E9", U"a\u00E9"},
      {"\xF0\x9F\x98\x80", U"\U0001F600", U"\U0001F600"},
      {"\xE2\x82", U"\uFFFD\uFFFD", U"\uFFFD"},  // ends inside
      {"\xE2\x82\x28", U"\uFFFD\uFFFD(", U"\uFFFD("},
      {"\xF0\x9F\x98(", U"\uFFFD\uFFFD\uFFFD(", U"\uFFFD("},
      {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD", U"\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", U"\uFFFD\uFFFD\uFFFD"},
      {"\x80\xFF", U"\uFFFD\uFFFD", U"\uFFFD\uFFFD"},
  };
  for (const DecodeCase& c : kCases) {
    std::u32string per_byte;
    for (size_t pos = 0; pos < c.bytes.size();) {
      uint32_t cp;
      pos += DecodeUtf8(c.bytes, pos, &cp);
      per_byte.push_back(cp);
    }
    std::u32string per_subpart;
    for (size_t pos = 0; pos < c.bytes.size();)
      per_subpart.push_back(NextCodePoint(c.bytes, &pos));
    EXPECT_EQ(per_byte, c.per_byte) << testing::PrintToString(c.bytes);
    EXPECT_EQ(per_subpart, c.per_subpart) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8EncodeTest, WritesEachWidthAndReplacesWhatIsNoCharacter) {
  static constexpr struct {
    uint32_t code_point;
    std::string_view bytes;
  } kCases[] = {
      {0x41, "A"},
      {0xE9, "\xC3\xA9"},
      {0x20AC, "\xE2\x82\xAC"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const auto& c : kCases) {
    std::string out;
    AppendUtf8(c.code_point, &out);
    EXPECT_EQ(out, c.bytes) << std::hex << c.code_point;
  }
}

}  // namespace
}  // namespace adblock::internal
