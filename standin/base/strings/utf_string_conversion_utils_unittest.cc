/*
 * Checks the codec on well-formed, malformed and boundary input. The decoding tables go through
 * the whole-string converters, which call the single code point readers in a loop, so a row shows
 * both the replacement characters and where reading resumes. The non-character test and the writer
 * test call the codec directly.
 */
#include "base/strings/utf_string_conversion_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"

namespace base {
namespace {

// Each malformed byte is one U+FFFD, so a reader can resynchronise on the
// next byte and every caller replaces alike.
TEST(UTFConversionUtilsTest, ReadsUTF8) {
  struct Case {
    std::string_view utf8;
    std::u16string_view utf16;
    // Expected result of both the converter and the validity check. Rows with false still list the
    // full output, as conversion goes on after an error.
    bool valid;
  };
  const Case kCases[] = {
      {"abc", u"abc", true},
      {"\xC3\xA9", u"\u00E9", true},
      {"\xE2\x82\xAC", u"\u20AC", true},
      {"\xF0\x9F\x98\x80", u"\U0001F600", true},
      {"\xEF\xBF\xBF", u"\uFFFF", true},     // A non-character is read.
      {"\xC0\xAF", u"\uFFFD\uFFFD", false},  // Overlong.
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", false},            // Overlong.
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},            // Surrogate.
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // > 10FFFF.
      {"\xE2\x82", u"\uFFFD\uFFFD", false},                      // Truncated.
      {"\xE2\x82z", u"\uFFFD\uFFFDz", false},
      {"\x80z", u"\uFFFDz", false},  // Stray continuation byte.
      {"\xFF", u"\uFFFD", false},
  };
  for (const Case& c : kCases) {
    std::u16string utf16;
    EXPECT_EQ(c.valid, UTF8ToUTF16(c.utf8.data(), c.utf8.size(), &utf16))
        << c.utf8;
    EXPECT_EQ(c.utf16, utf16) << c.utf8;
    EXPECT_EQ(c.valid, IsStringUTF8AllowingNoncharacters(c.utf8)) << c.utf8;
  }
}

// The samples are U+FFFF, U+FDD0 and U+10FFFE, covering both the FDD0 block and the last two
// values of a plane.
TEST(UTFConversionUtilsTest, NonCharactersAreNoCharacters) {
  for (std::string_view text :
       {"\xEF\xBF\xBF", "\xEF\xB7\x90", "\xF4\x8F\xBF\xBE"}) {
    size_t index = 0;
    base_icu::UChar32 code_point;
    EXPECT_FALSE(
        ReadUnicodeCharacter(text.data(), text.size(), &index, &code_point))
        << text;
    EXPECT_EQ(kUnicodeReplacementCharacter, code_point) << text;
    // The sequence is well formed, so the index passes all three or four bytes, where a malformed
    // one would move it by one.
    EXPECT_EQ(text.size(), index) << text;
    EXPECT_FALSE(IsStringUTF8(text)) << text;
    EXPECT_TRUE(IsStringUTF8AllowingNoncharacters(text)) << text;
  }
}

TEST(UTFConversionUtilsTest, ReadsUTF16) {
  struct Case {
    std::u16string_view utf16;
    std::string_view utf8;
    bool valid;
  };
  const Case kCases[] = {
      {u"a\u00E9\u20AC", "a\xC3\xA9\xE2\x82\xAC", true},
      {u"\U0001F600", "\xF0\x9F\x98\x80", true},
      {u"\xD800", "\xEF\xBF\xBD", false},    // Lone high surrogate.
      {u"\xDC00z", "\xEF\xBF\xBDz", false},  // Lone low surrogate.
      {u"\xD800\xD800\xDC00", "\xEF\xBF\xBD\xF0\x90\x80\x80", false},
  };
  for (const Case& c : kCases) {
    std::string utf8;
    EXPECT_EQ(c.valid, UTF16ToUTF8(c.utf16.data(), c.utf16.size(), &utf8))
        << c.utf8;
    EXPECT_EQ(c.utf8, utf8);
  }
}

TEST(UTFConversionUtilsTest, WritesOnlyScalarValues) {
  struct Case {
    base_icu::UChar32 code_point;
    std::string_view utf8;
  };
  // 7FF, FFFF and 10FFFF are the largest values that take two, three and four bytes. The last
  // three rows are no scalar values and come out as U+FFFD.
  const Case kCases[] = {
      {0x41, "A"},
      {0x7FF, "\xDF\xBF"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
      {-1, "\xEF\xBF\xBD"},
  };
  for (const Case& c : kCases) {
    std::string utf8;
    // The count is of bytes really appended, so a replaced value returns 3.
    EXPECT_EQ(c.utf8.size(), WriteUnicodeCharacter(c.code_point, &utf8))
        << c.code_point;
    EXPECT_EQ(c.utf8, utf8) << c.code_point;
    std::u16string utf16;
    WriteUnicodeCharacter(c.code_point, &utf16);
    // The expected UTF-16 is derived from the UTF-8 column. This works for U+FFFF too, because
    // UTF8ToUTF16 keeps non-characters.
    EXPECT_EQ(UTF8ToUTF16(c.utf8), utf16) << c.code_point;
  }
}

}  // namespace
}  // namespace base
