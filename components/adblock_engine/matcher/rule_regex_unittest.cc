/*
 * Pins down how rule patterns turn into expression text, which matcher kind a compiled rule gets,
 * and that the shortcuts taken before or instead of RE2 never change an answer. Tables of cases
 * drive the text translation, the wildcard matches and the extraction of required literals; plain
 * tests cover kinds, case folding, rejected members and byte-wise matching. Most expectations are
 * written by hand, but the exhaustive wildcard test takes RE2's own answer on the translated
 * expression as the truth. Pattern lists are passed by pointer, so each vector has to stay alive
 * until compilation returns.
 */
#include "components/adblock_engine/matcher/rule_regex.h"

#include <gtest/gtest.h>

#include "components/adblock_engine/internal/byte_search.h"
#include "re2/re2.h"

#include <string>
#include <vector>

namespace adblock {
namespace {

// Cases list the left anchor before the right one, the reverse of the parameter order of
// RuleRegexText.
struct TextCase {
  const char* pattern;
  bool left;
  bool right;
  bool full;
  const char* expected;
};

class RuleRegexTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RuleRegexTextTest, Translates) {
  const TextCase& c = GetParam();
  // The anchors swap places here: the function takes right, then left. Passing them in field order
  // would compile silently, as both are bool.
  EXPECT_EQ(RuleRegexText(c.pattern, c.right, c.left, c.full), c.expected)
      << c.pattern;
}

// With `full` set the anchors are ignored, because the function returns before it adds them: the
// "/banner" case sets both and still expects neither "^" nor "$". The two-byte pattern "//" is the
// shortest whole regex and leaves an empty expression once its slashes are dropped.
INSTANTIATE_TEST_SUITE_P(
    All,
    RuleRegexTextTest,
    testing::Values(
        TextCase{"/ads/*.js^", false, false, false,
                 R"(/ads/.*\.js(?:[^\w\d\._%-]|$))"},
        TextCase{"/ads/*.js^", true, false, false,
                 R"(^/ads/.*\.js(?:[^\w\d\._%-]|$))"},
        TextCase{"banner^ad", false, false, false,
                 R"(banner(?:[^\w\d\._%-])ad)"},
        TextCase{"a|b", false, true, false, R"(a\|b$)"},
        TextCase{"ads", true, true, false, "^ads$"},
        TextCase{"*/track?id=", false, false, false, R"(.*/track\?id=)"},
        TextCase{"?q=[1]", false, false, false, R"(\?q=\[1\])"},
        TextCase{"a{2}", false, false, false, R"(a\{2\})"},
        // Each caret of a pattern's closing run of carets and wildcards may
        // meet the end of the URL.
        TextCase{"x^^", false, false, false,
                 R"(x(?:[^\w\d\._%-]|$)(?:[^\w\d\._%-]|$))"},
        TextCase{"^*", false, false, false, R"((?:[^\w\d\._%-]|$).*)"},
        TextCase{"x^*^", false, true, false,
                 R"(x(?:[^\w\d\._%-]|$).*(?:[^\w\d\._%-]|$)$)"},
        // Both carets are separators: the second is not left as an anchor.
        TextCase{"^^x", false, false, false,
                 R"((?:[^\w\d\._%-])(?:[^\w\d\._%-])x)"},
        // Outside a whole regex a backslash is a plain byte.
        TextCase{R"(a\b)", false, false, false, R"(a\\b)"},
        TextCase{R"(/ad*/x\y)", false, false, false, R"(/ad.*/x\\y)"},
        TextCase{R"(/banner\/ad\:x/)", true, true, true, "banner/ad:x"},
        TextCase{"//", false, false, true, ""}));

// Compiles without anchors and matches once. By default the small lists used here take the direct
// wildcard matcher; `full` or `case_insensitive` sends them to RE2. No trigram bits are passed, so
// the all-ones default applies and required literals are looked up by substring search alone.
bool Matches(std::vector<std::string> patterns,
             std::string_view text,
             bool full = false,
             bool case_insensitive = false) {
  return CompileRuleRegex(PatternSource::Strings(&patterns), false, false, full,
                          case_insensitive)
      .Matches(text);
}

TEST(CompileRuleRegexTest, SeparatorClass) {
  // "\xC3" counts as a separator because the excluded word bytes are ASCII only.
  for (std::string_view sep : {"/", "?", "=", "&", ":", "\xC3"})
    EXPECT_TRUE(Matches({"a^b"}, std::string("a") + std::string(sep) + "b"))
        << sep;
  for (std::string_view no : {"-", "_", ".", "%", "x", "1"})
    EXPECT_FALSE(Matches({"a^b"}, std::string("a") + std::string(no) + "b"))
        << no;
  // "ab" lines up at offset 1 and the text ends where the caret would be read. Only carets remain
  // in the piece, so the end of the text satisfies it.
  EXPECT_TRUE(Matches({"ab^"}, "xab"));
  // The search looks for the plain run "x", finds it at 3 and steps back over the two carets to
  // try the piece at 1.
  EXPECT_TRUE(Matches({"^^x"}, "a//x"));
}

// `text` is a view, so cases must be built from string literals or other storage that outlives the
// test run.
struct WildcardCase {
  std::string pattern;
  std::string_view text;
  bool matches;
};

class WildcardMatchTest : public ::testing::TestWithParam<WildcardCase> {};

// A single wildcard pattern is first searched for its longest literal run;
// the answer must stay the regex's own.
TEST_P(WildcardMatchTest, AnswersAsTheRegex) {
  const WildcardCase& c = GetParam();
  EXPECT_EQ(Matches({c.pattern}, c.text), c.matches) << c.pattern;
}

// For "ad^*^x" on "ad/y/x", "ad^" takes bytes 0 to 2 and "^x" then matches at 4; with "-" at that
// place the second piece fails. In "foo^*^" both carets may meet the same end of the text, while
// in "foo^^x" they may not, since a plain "x" still has to follow.
INSTANTIATE_TEST_SUITE_P(
    Literals,
    WildcardMatchTest,
    ::testing::Values(WildcardCase{"/ads/*banner.", "x/ads/1/banner.gif", true},
                      WildcardCase{"/ads/*banner.", "x/ads/1/banner", false},
                      WildcardCase{"/ads/*banner.", "x/banner.gif", false},
                      WildcardCase{"*/track?id=", "a/track?id=1", true},
                      WildcardCase{"*/track?id=", "a/trackxid=1", false},
                      WildcardCase{"ad^*^x", "ad/y/x", true},
                      WildcardCase{"ad^*^x", "ad/y-x", false},
                      WildcardCase{"foo^^", "x/foo", true},
                      WildcardCase{"foo^*^", "x/foo", true},
                      WildcardCase{"foo^^x", "x/foo", false},
                      // A backslash is a plain byte, not an escape.
                      WildcardCase{"a\\dcd*e", "a\\dcde", true},
                      WildcardCase{"a\\dcd*e", "a5cde", false},
                      WildcardCase{"\xC3*z", "\xC3\xA9z", true},
                      WildcardCase{"*", "anything", true}));

TEST(CompileRuleRegexTest, StatesAndDebugText) {
  std::vector<std::string> none;
  EXPECT_EQ(CompileRuleRegex(PatternSource::Strings(&none), false, false, false,
                             false)
                .kind(),
            CompiledRegex::Kind::kMatchAll);
  // One empty pattern turns the whole rule into match-all, whatever its other patterns are.
  std::vector<std::string> with_empty = {"a*b", ""};
  CompiledRegex all = CompileRuleRegex(PatternSource::Strings(&with_empty),
                                       false, false, false, false);
  EXPECT_EQ(all.kind(), CompiledRegex::Kind::kMatchAll);
  EXPECT_EQ(all.DebugText(), ".*");
  EXPECT_TRUE(all.Matches("anything"));

  std::vector<std::string> bad = {"/(unbalanced/"};
  CompiledRegex error =
      CompileRuleRegex(PatternSource::Strings(&bad), false, false, true, false);
  EXPECT_EQ(error.kind(), CompiledRegex::Kind::kError);
  EXPECT_EQ(error.DebugText(), "ERROR");
  EXPECT_FALSE(error.Matches("(unbalanced"));

  // Two case-sensitive patterns are far below the limit for member-by-member matching, so no RE2
  // set is built. The debug text is translated from the stored patterns on demand.
  std::vector<std::string> two = {"a*b", "c^"};
  CompiledRegex wildcards = CompileRuleRegex(PatternSource::Strings(&two),
                                             false, false, false, false);
  EXPECT_EQ(wildcards.kind(), CompiledRegex::Kind::kWildcard);
  EXPECT_EQ(wildcards.DebugText(), R"(a.*b | c(?:[^\w\d\._%-]|$))");

  std::vector<std::string> regexes = {"/a.b/", "/c+/"};
  CompiledRegex set = CompileRuleRegex(PatternSource::Strings(&regexes), false,
                                       false, true, false);
  EXPECT_EQ(set.kind(), CompiledRegex::Kind::kSet);
  EXPECT_EQ(set.DebugText(), "a.b | c+");
}

// Wildcard patterns are matched without RE2, so every small pattern over
// plain bytes, "*" and "^", with each pair of anchors, must answer as RE2
// does on its expression, on every small text (line feeds included, which
// "*" may not cross but "^" matches). A backslash is a plain byte to both.
TEST(CompileRuleRegexTest, WildcardsAnswerAsTheirExpression) {
  // Most of these are longer than three characters or hold a backslash, which the generated
  // patterns below do not cover.
  std::vector<std::string> patterns = {"ab*/^", "*a^b*", "^*^",   "a*b*a",
                                       "a^^*",  "//*a^", "a\\*^", "\\^b"};
  std::vector<std::string> texts;
  // Grows the texts by length: `first` to `end` spans those of the previous length, and each gets
  // one more byte. That gives 1 + 5 + 25 + 125 + 625 = 781 texts.
  for (size_t len = 0, first = 0; len <= 4; ++len) {
    // Taken before anything is appended, so the inner loop does not run into the texts it is
    // adding.
    const size_t end = texts.size();
    if (len == 0) {
      texts.push_back("");
    } else {
      for (size_t i = first; i < end; ++i) {
        // Two plain bytes, a separator, a byte that is no separator, and the line feed.
        for (char c : std::string_view("ab/-\n"))
          texts.push_back(texts[i] + c);
      }
    }
    first = end;
  }
  for (const char* text : {"a\\", "\\/b", "xa\\/", "\\b"})
    texts.push_back(text);
  // Adds all 5 + 25 + 125 = 155 patterns of one to three characters. Length zero is left out: an
  // empty pattern compiles to match-all and would fail the kind check below.
  for (size_t len = 1; len <= 3; ++len) {
    std::vector<std::string> level = {""};
    for (size_t k = 0; k < len; ++k) {
      std::vector<std::string> next;
      for (const std::string& p : level) {
        for (char c : std::string_view("ab^*/"))
          next.push_back(p + c);
      }
      level = std::move(next);
    }
    patterns.insert(patterns.end(), level.begin(), level.end());
  }
  // The encoding has to be the one rules are compiled with, or the reference would not be the same
  // expression.
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  for (const std::string& pattern : patterns) {
    // Bit 0 is the left anchor and bit 1 the right, so 0 to 3 covers the four combinations.
    for (int anchors = 0; anchors < 4; ++anchors) {
      const bool left = anchors & 1;
      const bool right = anchors & 2;
      const RE2 expected(RuleRegexText(pattern, right, left, false), options);
      ASSERT_TRUE(expected.ok()) << pattern;
      std::vector<std::string> one = {pattern};
      const CompiledRegex regex = CompileRuleRegex(PatternSource::Strings(&one),
                                                   right, left, false, false);
      // Without this check a change in how kinds are chosen could leave the test comparing RE2
      // with itself.
      ASSERT_EQ(regex.kind(), CompiledRegex::Kind::kWildcard);
      for (const std::string& text : texts) {
        // Texts with a line feed go to an RE2 expression that the compiled rule builds at the
        // first such text and then reuses; the others go through the direct matcher.
        ASSERT_EQ(regex.Matches(text), RE2::PartialMatch(text, expected))
            << "pattern \"" << pattern << "\" left " << left << " right "
            << right << " text \"" << text << "\"";
      }
    }
  }
}

struct LiteralCase {
  const char* regex;
  bool case_insensitive;
  const char* literal;
};

class RequiredRegexLiteralTest : public testing::TestWithParam<LiteralCase> {};

TEST_P(RequiredRegexLiteralTest, FindsOnlyTextEveryMatchHolds) {
  const LiteralCase& c = GetParam();
  EXPECT_EQ(RequiredRegexLiteral(c.regex, c.case_insensitive), c.literal)
      << c.regex;
}

// A quantifier that may drop its atom takes the last byte off the run: "abc?d" keeps "ab", and
// "ab{2}cd" is left with "a" and "cd", of which the longer wins. An escape the scan does not know
// stops it with the best run so far, hence "ab" and not "cdef" in the last case.
INSTANTIATE_TEST_SUITE_P(
    All,
    RequiredRegexLiteralTest,
    testing::Values(
        LiteralCase{R"((https?://)104\.154\..{100,})", false, "104.154."},
        LiteralCase{"ab+c", false, "ab"},
        LiteralCase{"abc?d", false, "ab"},
        LiteralCase{"ab{2}cd", false, "cd"},
        LiteralCase{"x*?yz", false, "yz"},
        LiteralCase{R"(foo\d+barbaz)", false, "barbaz"},
        LiteralCase{"[[:alpha:]x]yz", false, "yz"},
        LiteralCase{"[]a]bc", false, "bc"},
        LiteralCase{R"(\.js$)", false, ".js"},
        LiteralCase{"TrAck", true, "track"},
        LiteralCase{"TrAck", false, "TrAck"},
        LiteralCase{"caf\xE9s", true, "caf"},
        // Alternation, flags, quoting and long escapes give nothing sure.
        LiteralCase{"(a|b)cd", false, ""},
        LiteralCase{"abc|d", false, ""},
        LiteralCase{"(?i)abc", false, ""},
        LiteralCase{R"(\Qa.b\E)", false, ""},
        LiteralCase{R"(\x41bc)", false, ""},
        LiteralCase{R"(ab\p{Lu}cdef)", false, "ab"}));

TEST(CompileRuleRegexTest, LiteralFilterKeepsCaselessAnswers) {
  // Caseless expressions are usually given lowered text, but not always.
  EXPECT_TRUE(Matches({R"(/Track\d/)"}, "x/TRACK1", true, true));
  // The required literals are stored lowered as "foo" and "bar". Neither is in the text as given,
  // so the filter lowers a copy, finds "foo" and lets the set decide on the original text.
  EXPECT_TRUE(Matches({R"(/Foo\d/)", R"(/bar[0-9]/)"}, "xFOO1", true, true));
  // The literal "foo" is present but no digit follows: passing the filter is not yet a match.
  EXPECT_FALSE(Matches({R"(/Foo\d/)", R"(/bar[0-9]/)"}, "xFOOx", true, true));
  EXPECT_FALSE(Matches({R"(/Track\d/)"}, "x/track1", true, false));

  // With the text's pair signature the answers stay the same.
  std::vector<std::string> set = {R"(/Foo\d/)", R"(/bar[0-9]/)"};
  const CompiledRegex regex =
      CompileRuleRegex(PatternSource::Strings(&set), false, false, true, true);
  for (std::string_view text : {"xFOO1", "xfoo1", "bar7", "xBAx", "ba"}) {
    // The second call uses the all-ones default, which rules out no literal by its trigrams. Equal
    // answers show that the bits only skip work.
    EXPECT_EQ(regex.Matches(text, internal::LoweredTrigramBits(text)),
              regex.Matches(text))
        << text;
  }
}

TEST(CompileRuleRegexTest, RejectedMemberLeavesTheRestOfTheSetWorking) {
  // A lookahead and a backreference: common in real lists, refused by RE2.
  std::vector<std::string> patterns = {"/ad(?=s)/", "/track[0-9]+/", "/(a)\\1/",
                                       "/pixel\\.gif/"};
  // The set kind follows from the number of patterns given, not from how many RE2 accepts. A
  // refused member adds neither an expression nor a required literal, so "track" and "pixel.gif"
  // are what the filter looks for.
  CompiledRegex set = CompileRuleRegex(PatternSource::Strings(&patterns), false,
                                       false, true, false);
  ASSERT_EQ(set.kind(), CompiledRegex::Kind::kSet);
  EXPECT_TRUE(set.Matches("https://x.example/track42"));
  EXPECT_TRUE(set.Matches("https://x.example/pixel.gif"));
  EXPECT_FALSE(set.Matches("https://x.example/ads"));

  // With no member left there is nothing to compile, and the rule becomes an error carrying the
  // first message.
  std::vector<std::string> all_bad = {"/a(?=b)/", "/(a)\\1/"};
  EXPECT_EQ(CompileRuleRegex(PatternSource::Strings(&all_bad), false, false,
                             true, false)
                .kind(),
            CompiledRegex::Kind::kError);
}

TEST(CompileRuleRegexTest, WholeRegexWithoutMatchCaseKeepsItsMeaning) {
  // Tested against the lower-cased URL, compiled without folding the text.
  EXPECT_TRUE(Matches({R"(/\D\d/)"}, "x1", true, true));
  // Lowering the expression would turn "\D\d" into "\d\d", which matches "11".
  EXPECT_FALSE(Matches({R"(/\D\d/)"}, "11", true, true));
  EXPECT_TRUE(Matches({"/[A-Z]x/"}, "ax", true, true));
  EXPECT_EQ(CompileRuleRegex(PatternSource::One(R"(/\p{Lu}/)"), false, false,
                             true, true)
                .kind(),
            CompiledRegex::Kind::kSingle);
  // Match-case rules compare case exactly.
  EXPECT_FALSE(Matches({"/Ad/"}, "ad", true, false));
  EXPECT_TRUE(Matches({"/Ad/"}, "Ad", true, false));
}

// The string literals are split before "b" because a hex escape takes in every hex digit that
// follows it.
TEST(CompileRuleRegexTest, MatchesBytesNotCharacters) {
  // "." is one byte in Latin-1 mode, so a two-byte character needs two.
  EXPECT_TRUE(Matches({"/^a..b$/"},
                      "a\xC3\xA9"
                      "b",
                      true));
  EXPECT_FALSE(Matches({"/^a.b$/"},
                       "a\xC3\xA9"
                       "b",
                       true));
}

}  // namespace
}  // namespace adblock
