/*
 * Tests the CSS writers in two ways: tables compare identifiers, strings and numbers with their
 * exact text, and a round trip tokenizes a text, writes the tokens, tokenizes the result and
 * compares both lists. The round trip gets its tokens from TokenList, so a fault in the tokenizer
 * can fail it too.
 */
#include "components/adblock_engine/css/serialization.h"

#include <string>
#include <string_view>

#include "components/adblock_engine/css/tokenizer.h"
#include "gtest/gtest.h"

namespace adblock::css {
namespace {

struct TextCase {
  std::string_view value;
  std::string_view expected;
};

// The space in expected texts such as "\\31 a" ends the hex escape and is part of the output.
// "--x" needs no escape, while "-1" has its second character escaped.
TEST(SerializationTest, Identifier) {
  constexpr TextCase kCases[] = {
      {"div", "div"},    {"1a", "\\31 a"},
      {"-1", "-\\31 "},  {"-", "\\-"},
      {"--x", "--x"},    {"a b", "a\\ b"},
      {"a.b", "a\\.b"},  {"a\x01", "a\\1 "},
      {"\x7f", "\\7f "}, {"x\xC3\xA9", "x\xC3\xA9"},
      {"_a-1", "_a-1"},  {"a\"", "a\\\""},
  };
  for (const TextCase& c : kCases) {
    std::string out;
    SerializeIdentifier(c.value, &out);
    EXPECT_EQ(out, c.expected) << "value: " << c.value;
  }
  std::string out;
  // Without the rules for the first characters the leading digit stays as it is.
  SerializeName("1a", &out);
  EXPECT_EQ(out, "1a");
}

TEST(SerializationTest, String) {
  constexpr TextCase kCases[] = {
      {"ad", "\"ad\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\nbreak", "\"line\\a break\""},
      {"it's /x/", "\"it's /x/\""},
  };
  for (const TextCase& c : kCases) {
    std::string out;
    SerializeString(c.value, &out);
    EXPECT_EQ(out, c.expected) << "value: " << c.value;
  }
}

TEST(SerializationTest, Number) {
  struct NumberCase {
    double value;
    bool is_integer;
    std::string_view expected;
  };
  // 0.1234567 has seven decimals and is rounded to six; 1e-7 rounds to zero and loses its point as
  // well.
  constexpr NumberCase kCases[] = {
      {5, true, "5"},      {-3, true, "-3"},
      {1.5, false, "1.5"}, {0.1234567, false, "0.123457"},
      {-0.0, false, "0"},  {1000, false, "1000"},
      {1e-7, false, "0"},  {0.5, false, "0.5"},
  };
  for (const NumberCase& c : kCases) {
    std::string out;
    SerializeNumber(c.value, c.is_integer, &out);
    EXPECT_EQ(out, c.expected) << "value: " << c.value;
  }
}

// Only the first token of each text is tried: a string broken by a newline, a url with whitespace
// inside its value, and a backslash before a newline.
TEST(SerializationTest, TokensWithoutFaithfulTextFail) {
  for (std::string_view text : {"'a\n", "url(a b)", "\\\n"}) {
    std::optional<TokenList> tokens = TokenList::Tokenize(text);
    ASSERT_TRUE(tokens);
    std::string out;
    EXPECT_FALSE(SerializeToken(tokens->at(0), &out)) << "text: " << text;
  }
}

// Writing every token (with "/**/" where two would merge) and tokenizing the
// result again must give the same tokens.
std::string WriteBack(const TokenList& tokens) {
  std::string out;
  // Walks the flat list, where closers are tokens of their own, so none is added here.
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (i > 0 && NeedsCommentBetween(tokens.at(i - 1), tokens.at(i))) {
      out += "/**/";
    }
    EXPECT_TRUE(SerializeToken(tokens.at(i), &out));
  }
  return out;
}

TEST(SerializationTest, TokensRoundTrip) {
  // The comments keep apart tokens that would merge without them. "1\\65 5" gives the unit "e5",
  // which looks like an exponent and exercises the hex escape of the unit.
  constexpr std::string_view kTexts[] = {
      "div > p:has-text(Ad)",
      "a/**/b a/**/1 a/**/( #x/**/y 1/**/px 1/**/% ./**/5 +/**/5 -/**/x",
      "@a/**/b #/**/a //**/*",
      "'q\"uo\\'te' url(a\\ b\\)) \\31 x \\-",
      "3e\\33 x 1\\65 5 10% -0.5e2 +.5 \xF0\x9F\x98\x80 x\\1 y",
      "[a|=b] {;} , : <!-- -->",
      "a\\ b \"c\\\nd\" -\\-x",
  };
  for (std::string_view text : kTexts) {
    std::optional<TokenList> first = TokenList::Tokenize(text);
    ASSERT_TRUE(first);
    const std::string written = WriteBack(*first);
    std::optional<TokenList> second = TokenList::Tokenize(written);
    ASSERT_TRUE(second);
    EXPECT_EQ(WriteBack(*second), written) << "text: " << text;
    // Must stop on a mismatch, because the loop indexes both lists with one count.
    ASSERT_EQ(first->size(), second->size())
        << "text: " << text << "\nwritten: " << written;
    for (size_t i = 0; i < first->size(); ++i) {
      const Token& a = first->at(i);
      const Token& b = second->at(i);
      // is_integer and has_sign are left out because writing can change them: "-0.5e2" is written
      // "-50", which reads as an integer, and "+.5" becomes "0.5".
      EXPECT_EQ(a.type, b.type) << "text: " << text << " token " << i;
      EXPECT_EQ(a.value, b.value) << "text: " << text << " token " << i;
      EXPECT_EQ(a.delim, b.delim) << "text: " << text << " token " << i;
      EXPECT_DOUBLE_EQ(a.number, b.number) << "text: " << text;
    }
  }
}

}  // namespace
}  // namespace adblock::css
