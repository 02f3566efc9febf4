/*
 * Checks the tokenizer mostly through text: DescribeAll tokenizes an input, Describe turns each
 * token into a short word, and the table test compares the joined words with the expected line.
 * The remaining tests read the TokenList directly where that text would hide the point: clamped
 * numeric values, which tokens a block encloses, and the depth at which Tokenize gives up.
 */
#include "components/adblock_engine/css/tokenizer.h"

#include <cfloat>
#include <string>
#include <string_view>

#include "components/adblock_engine/css/serialization.h"
#include "components/adblock_engine/internal/unicode.h"
#include "gtest/gtest.h"

namespace adblock::css {
namespace {

// One line per token, compact enough for tables: "ident:div", "ws", "delim:>".
std::string Describe(const Token& t) {
  // Built before the switch because three token types share it: the value, "i" or "f" for
  // is_integer, then "s" if the source wrote a sign. The "s" is what tells "+2" (2is) from "2"
  // (2i), since the value alone does not keep a plus.
  std::string number;
  if (t.type == TokenType::kNumber || t.type == TokenType::kPercentage ||
      t.type == TokenType::kDimension) {
    SerializeNumber(t.number, t.is_integer, &number);
    number += t.is_integer ? "i" : "f";
    if (t.has_sign) {
      number += "s";
    }
  }
  switch (t.type) {
    case TokenType::kIdent:
      return "ident:" + t.value;
    case TokenType::kFunction:
      return "function:" + t.value;
    case TokenType::kAtKeyword:
      return "at:" + t.value;
    case TokenType::kHash:
      // The split shows whether the name could stand as an identifier: "#a1" and "#-x" give "id:",
      // while "#1a" starts with a digit and gives "hash:".
      return (t.is_id ? "id:" : "hash:") + t.value;
    case TokenType::kString:
      return "string:" + t.value;
    case TokenType::kBadString:
      return "bad-string";
    case TokenType::kUrl:
      return "url:" + t.value;
    case TokenType::kBadUrl:
      return "bad-url";
    case TokenType::kDelim: {
      std::string d = "delim:";
      internal::AppendUtf8(t.delim, &d);
      return d;
    }
    case TokenType::kNumber:
      return "number:" + number;
    case TokenType::kPercentage:
      return "percentage:" + number;
    case TokenType::kDimension:
      return "dimension:" + number + ":" + t.value;
    case TokenType::kWhitespace:
      return "ws";
    case TokenType::kCdo:
      return "<!--";
    case TokenType::kCdc:
      return "-->";
    case TokenType::kColon:
      return ":";
    case TokenType::kSemicolon:
      return ";";
    case TokenType::kComma:
      return ",";
    case TokenType::kOpenSquare:
      return "[";
    case TokenType::kCloseSquare:
      return "]";
    case TokenType::kOpenParen:
      return "(";
    case TokenType::kCloseParen:
      return ")";
    case TokenType::kOpenCurly:
      return "{";
    case TokenType::kCloseCurly:
      return "}";
  }
  // Reached only by a value outside the cases above. Leaving out a default label lets compilers
  // that warn about unhandled enumerators point at a newly added token type.
  return "?";
}

std::string DescribeAll(std::string_view text) {
  std::optional<TokenList> tokens = TokenList::Tokenize(text);
  if (!tokens) {
    return "<too deep>";
  }
  std::string out;
  for (size_t i = 0; i < tokens->size(); ++i) {
    if (i > 0) {
      out += " ";
    }
    out += Describe(tokens->at(i));
  }
  return out;
}

struct TokenCase {
  std::string_view input;
  std::string_view tokens;
};

// Some rows need a second look. "4e2" is 400f because an exponent makes a number non-integer even
// when its value is whole. In "1e+" no digit follows the exponent, so "e" becomes the unit and "+"
// a delimiter. The space after "\31" ends the escape and is swallowed, giving "1a". Literals are
// split before a "b" that follows a hex escape, which would otherwise absorb it as another digit.
// The NUL row passes its length, as a plain literal would end at the NUL.
constexpr TokenCase kTokenCases[] = {
    {"div > p", "ident:div ws delim:> ws ident:p"},
    {":has-text(Ad)", ": function:has-text ident:Ad )"},
    {"#a1 #1a #-x", "id:a1 ws hash:1a ws id:-x"},
    {"'it''s'", "string:it string:s"},
    {"\"a\\\"b\"", "string:a\"b"},
    {"'open", "string:open"},
    {"'a\nb'", "bad-string ws ident:b string:"},
    {"'a\\\nb'", "string:ab"},
    {"url(foo.png)", "url:foo.png"},
    {"URL( x\\)y )", "url:x)y"},
    {"url( 'x' )", "function:url ws string:x ws )"},
    {"url(a b)", "bad-url"},
    {"url(a\"b) c", "bad-url ws ident:c"},
    {"1 +2 -3.5 4e2 .5",
     "number:1i ws number:2is ws number:-3.5fs ws "
     "number:400f ws number:0.5f"},
    {"10% 3px 2n -n+3 2n-1",
     "percentage:10i ws dimension:3i:px ws "
     "dimension:2i:n ws ident:-n number:3is ws "
     "dimension:2i:n-1"},
    {"1e 1e+ 1e-2", "dimension:1i:e ws dimension:1i:e delim:+ ws number:0.01f"},
    {"\\31 a \\0  \\110000  \\D800",
     "ident:1a ws ident:\xEF\xBF\xBD ws "
     "ident:\xEF\xBF\xBD ws ident:\xEF\xBF\xBD"},
    {"a\\", "ident:a\xEF\xBF\xBD"},
    {"\\\nx", "delim:\\ ws ident:x"},
    {"a/* note */b/* open", "ident:a ident:b"},
    {"<!-- --> <!- --x -x - x",
     "<!-- ws --> ws delim:< delim:! delim:- ws "
     "ident:--x ws ident:-x ws delim:- ws ident:x"},
    {"@media @1 @-x", "at:media ws delim:@ number:1i ws at:-x"},
    {"a\r\nb\fc", "ident:a ws ident:b ws ident:c"},
    {std::string_view("a\0b", 3),
     "ident:a\xEF\xBF\xBD"
     "b"},
    {"a\xFF"
     "b \xE2\x82",
     "ident:a\xEF\xBF\xBD"
     "b ws ident:\xEF\xBF\xBD"},
    {"x\xC3\xA9", "ident:x\xC3\xA9"},
    {"[a|=b]{;}", "[ ident:a delim:| delim:= ident:b ] { ; }"},
};

TEST(TokenizerTest, Table) {
  for (const TokenCase& c : kTokenCases) {
    EXPECT_EQ(DescribeAll(c.input), c.tokens) << "input: " << c.input;
  }
}

// Five numbers and the four spaces between them make nine tokens, so the numbers sit at even
// indexes. Overflow must give the largest finite double, not infinity, and a zero mantissa must
// stay zero whatever its exponent. The last exponent does not fit in 32 bits, so it also catches a
// wrapping exponent counter.
TEST(TokenizerTest, OutOfRangeNumbersClamp) {
  std::optional<TokenList> tokens =
      TokenList::Tokenize("1e400 -1e400 1e-400 0.0000e999 1e99999999999999");
  ASSERT_TRUE(tokens);
  ASSERT_EQ(tokens->size(), 9u);
  EXPECT_EQ(tokens->at(0).number, DBL_MAX);
  EXPECT_EQ(tokens->at(2).number, -DBL_MAX);
  EXPECT_EQ(tokens->at(4).number, 0.0);
  EXPECT_EQ(tokens->at(6).number, 0.0);
  EXPECT_EQ(tokens->at(8).number, DBL_MAX);
}

TEST(TokenizerTest, BlocksAreMatchedAtTheirOwnLevel) {
  // Inside "(" only ")" closes: "]" closes the "[" it stands in, and the
  // "(" stays open to the end of the text.
  std::optional<TokenList> tokens = TokenList::Tokenize("x (b[c)d] y");
  ASSERT_TRUE(tokens);
  TokenCursor top = tokens->All();
  EXPECT_EQ(top.Next().value, "x");
  EXPECT_EQ(top.Next().type, TokenType::kWhitespace);
  EXPECT_EQ(top.Next().type, TokenType::kOpenParen);
  // Next() consumed the whole block along with "(", and that block runs to the end of the text.
  EXPECT_TRUE(top.AtEnd());
  // Must come before another Next() on the same cursor, because BlockContents() refers to the
  // token returned last.
  TokenCursor paren = top.BlockContents();
  EXPECT_EQ(paren.Next().value, "b");
  EXPECT_EQ(paren.Next().type, TokenType::kOpenSquare);
  TokenCursor square = paren.BlockContents();
  EXPECT_EQ(square.Next().value, "c");
  EXPECT_EQ(square.Next().type, TokenType::kCloseParen);
  EXPECT_EQ(square.Next().value, "d");
  EXPECT_TRUE(square.AtEnd());
  // The parent cursor was moved past "]" when it returned "[", however far the inner cursor has
  // read, so it resumes at the space before "y".
  EXPECT_EQ(paren.Next().type, TokenType::kWhitespace);
  EXPECT_EQ(paren.Next().value, "y");
  EXPECT_TRUE(paren.AtEnd());
}

TEST(TokenizerTest, StrayClosersAreTokens) {
  std::optional<TokenList> tokens = TokenList::Tokenize(") ] }");
  ASSERT_TRUE(tokens);
  EXPECT_EQ(DescribeAll(") ] }"), ") ws ] ws }");
}

TEST(TokenizerTest, NestingDepthIsBounded) {
  // Exactly 32 unclosed openers are accepted. The 33rd is a "[" to show that the limit counts all
  // bracket kinds together.
  const std::string ok(kMaxBlockDepth, '(');
  EXPECT_TRUE(TokenList::Tokenize(ok));
  EXPECT_FALSE(TokenList::Tokenize(ok + "["));
  // Closed blocks free their level again.
  std::string wide;
  // 96 blocks side by side exceed the limit in number, yet the depth never passes 1.
  for (size_t i = 0; i < 3 * kMaxBlockDepth; ++i) {
    wide += "(a)";
  }
  EXPECT_TRUE(TokenList::Tokenize(wide));
  EXPECT_FALSE(TokenList::Tokenize(std::string(100000, '[')));
}

}  // namespace
}  // namespace adblock::css
