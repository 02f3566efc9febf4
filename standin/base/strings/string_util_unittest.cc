/*
 * Pins down the ASCII string helpers and the splitter with literal inputs and expected outputs.
 * Case folding, affix tests, joining and replacing are checked by direct calls. Trimming and
 * splitting run through tables, and each row is fed to two forms of the same operation, so the
 * forms cannot drift apart unnoticed.
 */
#include "base/strings/string_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings/string_split.h"

namespace base {
namespace {

TEST(StringUtilTest, CaseAndAffixes) {
  EXPECT_EQ("abc-\xC3\x89", ToLowerASCII("AbC-\xC3\x89"));  // ASCII only.
  EXPECT_EQ("ABC-\xC3\xA9", ToUpperASCII("aBc-\xC3\xA9"));
  EXPECT_TRUE(EqualsCaseInsensitiveASCII("HoSt", "host"));
  EXPECT_FALSE(EqualsCaseInsensitiveASCII("host", "hosts"));
  EXPECT_TRUE(StartsWith("Www.a", "www.", CompareCase::INSENSITIVE_ASCII));
  EXPECT_FALSE(StartsWith("Www.a", "www."));
  EXPECT_TRUE(EndsWith("a.COM", ".com", CompareCase::INSENSITIVE_ASCII));
  EXPECT_FALSE(EndsWith("a.COM", ".com"));
  // A suffix longer than the text must give false, not a read before its start: "m" has one
  // character, ".com" four.
  EXPECT_FALSE(EndsWith("m", ".com", CompareCase::INSENSITIVE_ASCII));
  EXPECT_TRUE(StartsWith("a", ""));
}

TEST(StringUtilTest, TrimWhitespaceASCII) {
  struct Case {
    const char* input;
    TrimPositions positions;
    const char* output;
    // The ends where whitespace was really removed, not those asked for: "a" with TRIM_ALL gives
    // TRIM_NONE. Input that is all blanks reports TRIM_LEADING alone.
    TrimPositions trimmed;
  };
  const Case kCases[] = {
      {" \t a b \n\v\f\r", TRIM_ALL, "a b", TRIM_ALL},
      {" a ", TRIM_LEADING, "a ", TRIM_LEADING},
      {" a ", TRIM_TRAILING, " a", TRIM_TRAILING},
      {"a", TRIM_ALL, "a", TRIM_NONE},
      {"   ", TRIM_ALL, "", TRIM_LEADING},
      {"", TRIM_ALL, "", TRIM_NONE},
      {" a ", TRIM_NONE, " a ", TRIM_NONE},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.output, TrimWhitespaceASCII(c.input, c.positions)) << c.input;
    std::string output;
    EXPECT_EQ(c.trimmed, TrimWhitespaceASCII(c.input, c.positions, &output))
        << c.input;
    EXPECT_EQ(c.output, output) << c.input;
  }
}

TEST(StringUtilTest, JoinAndReplace) {
  EXPECT_EQ("a, b, c", JoinString({"a", "b", "c"}, ", "));
  EXPECT_EQ("", JoinString(std::vector<std::string>(), ","));
  EXPECT_EQ("x", JoinString(std::vector<std::string_view>{"x"}, ","));
  std::string path = "a.svg/b.svg";
  // The search includes the offset itself: ".svg" starts at index 1 here. In the next call, offset
  // 10 skips the ".svg" at 5 and finds the one at 11.
  ReplaceFirstSubstringAfterOffset(&path, 1, ".svg", "_old.svg");
  EXPECT_EQ("a_old.svg/b.svg", path);
  ReplaceFirstSubstringAfterOffset(&path, 10, ".svg", "!");
  EXPECT_EQ("a_old.svg/b!", path);
  EXPECT_TRUE(ContainsOnlyChars("8080", "0123456789"));
  EXPECT_FALSE(ContainsOnlyChars("80a", "0123456789"));
  EXPECT_TRUE(IsStringASCII("abc\x7F"));
  EXPECT_FALSE(IsStringASCII("\x80"));
}

TEST(StringSplitTest, Split) {
  struct Case {
    const char* input;
    const char* separators;
    WhitespaceHandling whitespace;
    SplitResult result;
    std::vector<std::string> pieces;
  };
  // `separators` is a set of single characters, so "&=" cuts "a=1&b" at both signs. Empty input
  // gives no pieces even with SPLIT_WANT_ALL, while a lone "," gives two empty ones.
  const Case kCases[] = {
      {"a, b,,c", ",", TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY, {"a", "b", "c"}},
      {"a, b,,c", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"a", " b", "", "c"}},
      {"a=1&b", "&=", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"a", "1", "b"}},
      {",", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {"", ""}},
      {" , ", ",", TRIM_WHITESPACE, SPLIT_WANT_NONEMPTY, {}},
      {"", ",", KEEP_WHITESPACE, SPLIT_WANT_ALL, {}},
      {" ab ", "", TRIM_WHITESPACE, SPLIT_WANT_ALL, {"ab"}},  // No separator.
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.pieces,
              SplitString(c.input, c.separators, c.whitespace, c.result))
        << c.input;
    std::vector<std::string> from_pieces;
    for (std::string_view piece :
         SplitStringPiece(c.input, c.separators, c.whitespace, c.result)) {
      // Copied into strings so that both forms compare with the same expected vector.
      from_pieces.emplace_back(piece);
    }
    EXPECT_EQ(c.pieces, from_pieces) << c.input;
  }
}

}  // namespace
}  // namespace base
