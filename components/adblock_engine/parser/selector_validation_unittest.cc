/*
 * Runs ValidateCssSelector over tables of filter selectors and checks either the exact operators
 * it splits them into or the exact error it refuses them with. Both the actual and the expected
 * value go through Describe, so a failed row prints as readable text. The tables cover
 * normalising, splitting, aliases and refusals; the later tests build very long or deeply nested
 * input at run time, which must end in a result and not in a crash.
 */
#include "components/adblock_engine/parser/selector_validation.h"

#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/css/tokenizer.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using OpType = CosmeticFilterOperator::Type;
using Error = CosmeticFilterError;

// "css-selector«div» has-text«Ad»", or "error 5".
std::string Describe(const SelectorResult& result) {
  // The result holds either an error or the operators, so when get_if finds no error the std::get
  // below finds its list. An error prints as its enum number.
  if (const auto* error = std::get_if<CosmeticFilterError>(&result)) {
    return "error " + std::to_string(static_cast<int>(*error));
  }
  std::string out;
  for (const CosmeticFilterOperator& op :
       std::get<std::vector<CosmeticFilterOperator>>(result)) {
    // The space goes between operators and not into their text, so an operator's own spaces stay
    // visible inside the quotes: css-selector«div» has-text«Ad» css-selector« > p».
    if (!out.empty()) {
      out += " ";
    }
    out += std::string(CosmeticFilterOperator::Name(op.type)) + "«" + op.text +
           "»";
  }
  return out;
}

// Wraps an expected list as a successful result, so both sides of a comparison are formatted
// alike.
std::string Describe(const std::vector<CosmeticFilterOperator>& ops) {
  return Describe(SelectorResult(ops));
}

// One accepted selector with the full operator list it must yield, in order. The view suits
// literals; other text must outlive the table.
struct ValidCase {
  std::string_view selector;
  // Decides whether the aliases are known: div:-abp-contains(Ad) yields a has-text operator when
  // this is true and is refused when it is false.
  bool extended;
  std::vector<CosmeticFilterOperator> operators;
};

std::vector<CosmeticFilterOperator> Css(std::string_view text) {
  return {{OpType::kCssSelector, std::string(text)}};
}

TEST(ValidateCssSelectorTest, AcceptsAndNormalizes) {
  // An operator with an argument splits the text when it stands at the top level, and the CSS
  // after it keeps its combinator: "div:has-text(Ad) > p" gives "div", "Ad" and " > p". The NUL
  // row needs its length of 3, since a view of the bare literal would end at "a". Its expected
  // text is two literals because "b" is a hex digit and would join the \xBD escape.
  const ValidCase kCases[] = {
      // Normalised CSS.
      {"div>p", false, Css("div > p")},
      {"a,b", false, Css("a, b")},
      {"div ", false, Css("div")},
      {"[href=foo]", false, Css("[href=\"foo\"]")},
      {"[href='foo' i]", false, Css("[href=\"foo\" i]")},
      {":NTH-CHILD(odd)", false, Css(":nth-child(2n+1)")},
      {":nth-child(even)", false, Css(":nth-child(2n)")},
      {"div:hover", false, Css("div:hover")},
      {"div::before", false, Css("div::before")},
      {"div:has(> p)", false, Css("div:has(> p)")},
      {"div:has(>p)", false, Css("div:has(>p)")},
      {"*|a", false, Css("*|a")},
      {"@charset x; div", false, Css("div")},
      {"@CHARSET \"utf-8\";div", false, Css("div")},
      {"<!-- div", false, Css("div")},
      {":is(div, 5)", false, Css(":is(div)")},
      {"div:is(:remove(x))", false, Css("div:is()")},
      {"#\\31 23", false, Css("#\\31 23")},
      {"a[title=\"it's\"]", false, Css("a[title=\"it's\"]")},
      // CSS Syntax closes a block left open at the end: one rule.
      {"div{", false, Css("div")},
      // Opaque pseudo-classes keep their name as written and their argument
      // as collected text.
      {"div:HAS-TEXT(x)", false, Css("div:HAS-TEXT(x)")},
      {"div:upward", false, Css("div:upward")},
      {"div:remove", false, Css("div:remove")},
      {"div:has(:has-text(x))", false, Css("div:has(:has-text(x))")},
      {"a:matches-selector('b' )", false, Css("a:matches-selector(\"b\" )")},
      // Operators split out.
      {"div:has-text(Ad)",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kHasText, "Ad"}}},
      {"div:has-text(Ad) > p",
       false,
       {{OpType::kCssSelector, "div"},
        {OpType::kHasText, "Ad"},
        {OpType::kCssSelector, " > p"}}},
      {"div :has-text(Ad)",
       false,
       {{OpType::kCssSelector, "div "}, {OpType::kHasText, "Ad"}}},
      {":has-text(Ad)", false, {{OpType::kHasText, "Ad"}}},
      {"div:upward(2)",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kUpward, "2"}}},
      {"div:has-text('ad')",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kHasText, "\"ad\""}}},
      {"div:has-text( ad )",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kHasText, " ad "}}},
      {"div:has-text(/a d/i)",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kHasText, "/a d/i"}}},
      {"div:min-text-length(abc)",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kMinTextLength, "abc"}}},
      {"div:upward(-5)",
       false,
       {{OpType::kCssSelector, "div"}, {OpType::kUpward, "-5"}}},
      {"a:matches-attr(\"x\"=/y/) + b:matches-css(color: red)"
       ":matches-css-before(x):matches-css-after(y):matches-path(/p/)"
       ":xpath(../..)",
       false,
       {{OpType::kCssSelector, "a"},
        {OpType::kMatchesAttr, "\"x\"=/y/"},
        {OpType::kCssSelector, " + b"},
        {OpType::kMatchesCss, "color: red"},
        {OpType::kMatchesCssBefore, "x"},
        {OpType::kMatchesCssAfter, "y"},
        {OpType::kMatchesPath, "/p/"},
        {OpType::kXpath, "../.."}}},
      {".a:has-text(x).b",
       false,
       {{OpType::kCssSelector, ".a"},
        {OpType::kHasText, "x"},
        {OpType::kCssSelector, ".b"}}},
      // Nested operators stay in the CSS text, under their own name.
      {"div:not(:has-text(Ad))", false, Css("div:not(:has-text(Ad))")},
      {"div:is(:has-text(a), p)", false, Css("div:is(:has-text(a), p)")},
      {"div:not(:-abp-contains(Ad))", true, Css("div:not(:has-text(Ad))")},
      // Aliases behind an extended marker.
      {"div:-abp-contains(Ad)",
       true,
       {{OpType::kCssSelector, "div"}, {OpType::kHasText, "Ad"}}},
      {"div:contains(Ad)",
       true,
       {{OpType::kCssSelector, "div"}, {OpType::kHasText, "Ad"}}},
      {"div:-abp-has(> p)", true, Css("div:has(> p)")},
      {"div:-abp-has(:-abp-contains(x))", true,
       Css("div:has(:-abp-contains(x))")},
      // The tokenizer replaces NUL as style sheets do.
      {std::string_view("a\0b", 3), false,
       Css("a\xEF\xBF\xBD"
           "b")},
  };
  for (const ValidCase& c : kCases) {
    // The rows share one line number, so the message names the selector that failed.
    EXPECT_EQ(Describe(ValidateCssSelector(c.selector, c.extended)),
              Describe(c.operators))
        << "selector: " << c.selector << (c.extended ? " (extended)" : "");
  }
}

// One refused selector and the exact error expected. It owns no memory, unlike ValidCase, so its
// table can be constexpr.
struct InvalidCase {
  std::string_view selector;
  bool extended;
  CosmeticFilterError error;
};

// Several rows are near misses of accepted ones. "div{" passes, but "div{}p" has text after the
// block. ":is(div, 5)" drops its bad item, while ":not(div, 5)" fails as a whole. An operator in a
// top-level list has its own error, though "div:is(:has-text(a), p)" is accepted because that
// comma sits inside the parentheses.
TEST(ValidateCssSelectorTest, Refuses) {
  constexpr InvalidCase kCases[] = {
      {"div:has-text(Ad), p", false, Error::kProceduralInSelectorList},
      {"p, :upward(1)", true, Error::kProceduralInSelectorList},
      {"svg|a", false, Error::kInvalidCssSelector},
      {"div { color: red } p", false, Error::kInvalidCssSelector},
      {"div;", false, Error::kInvalidCssSelector},
      {"", false, Error::kInvalidCssSelector},
      {"   ", false, Error::kInvalidCssSelector},
      {"@media print", false, Error::kInvalidCssSelector},
      {"@charset x; @charset y; div", false, Error::kInvalidCssSelector},
      {"div}", false, Error::kInvalidCssSelector},
      {"div{}p", false, Error::kInvalidCssSelector},
      {"div -->", false, Error::kInvalidCssSelector},
      {":nth-child(2n+1 of .a)", false, Error::kInvalidCssSelector},
      {":not(div, 5)", false, Error::kInvalidCssSelector},
      {"div::before:hover", false, Error::kInvalidCssSelector},
      {"div::before:has-text(x)", false, Error::kInvalidCssSelector},
      {"div::before:upward", false, Error::kInvalidCssSelector},
      {"div:nth-ancestor(2)", false, Error::kInvalidCssSelector},
      {"div:if(p)", false, Error::kInvalidCssSelector},
      {"div:if-not(p)", true, Error::kInvalidCssSelector},
      {"div:remove(x)", false, Error::kInvalidCssSelector},
      {"div:remove()", false, Error::kInvalidCssSelector},
      {"div:subject(x)", false, Error::kInvalidCssSelector},
      {"div:properties(x)", false, Error::kInvalidCssSelector},
      {"div:-abp-properties(x)", true, Error::kInvalidCssSelector},
      {"div:matches-property(x)", false, Error::kInvalidCssSelector},
      {"div:remove-attr(x)", false, Error::kInvalidCssSelector},
      {"div:remove-class(x)", false, Error::kInvalidCssSelector},
      {"div:-abp-contains(Ad)", false, Error::kInvalidCssSelector},
      {"div:contains(Ad)", false, Error::kInvalidCssSelector},
      {"div:-abp-has(p)", false, Error::kInvalidCssSelector},
  };
  for (const InvalidCase& c : kCases) {
    EXPECT_EQ(Describe(ValidateCssSelector(c.selector, c.extended)),
              Describe(SelectorResult(c.error)))
        << "selector: " << c.selector << (c.extended ? " (extended)" : "");
  }
}

// Malformed strings, stray escapes, bad UTF-8 and very long unclosed runs must each return the
// plain selector error.
TEST(ValidateCssSelectorTest, HostileInputIsRefusedNotFatal) {
  // The long cases are built here, so the table holds std::string and owns them. The odd length of
  // the backslash run matters: 100001 is 50000 pairs, each an escaped backslash, plus one left
  // over that takes the next character. "\xC0\xAF" is an overlong encoding of "/", which UTF-8
  // forbids.
  const std::string kCases[] = {
      "[a='open",
      "div:has-text('open",
      "div:has-text(\"a\nb\")",  // A bad string cannot be written back.
      "div:has-text(url(a b))",
      "div:xpath(a\\\nb)",  // A backslash before a newline.
      "div\\",
      "div /* open comment",
      "div:has-text(x",
      "div\xFF",
      "\xC0\xAF",
      "div\xED\xA0\x80",  // An encoded surrogate.
      std::string(100000, '('),
      std::string(100000, '['),
      std::string(100001, '\\'),  // The last one escapes the "{".
      std::string(100000, '\''),
  };
  for (const std::string& selector : kCases) {
    EXPECT_EQ(Describe(ValidateCssSelector(selector, true)),
              Describe(SelectorResult(Error::kInvalidCssSelector)))
        << "selector: " << selector.substr(0, 40);
  }
}

TEST(ValidateCssSelectorTest, NestingDepthLimit) {
  // The deepest nesting allowed is css::kMaxBlockDepth blocks.
  const auto nested = [](size_t depth) {
    // nested(2) gives ":is(:is(a))". The parentheses balance at any depth, so depth alone decides
    // the outcome.
    std::string s;
    for (size_t i = 0; i < depth; ++i) {
      s += ":is(";
    }
    s += "a";
    s += std::string(depth, ')');
    return s;
  };
  // At the limit the selector must come back unchanged as one CSS operator. One level more is
  // refused, and so is a depth of 20000, which could exhaust the stack of code that recursed
  // without a limit.
  const std::string deepest = nested(css::kMaxBlockDepth);
  EXPECT_EQ(Describe(ValidateCssSelector(deepest, false)),
            Describe(Css(deepest)));
  EXPECT_EQ(
      Describe(ValidateCssSelector(nested(css::kMaxBlockDepth + 1), false)),
      Describe(SelectorResult(Error::kInvalidCssSelector)));
  EXPECT_EQ(Describe(ValidateCssSelector(nested(20000), false)),
            Describe(SelectorResult(Error::kInvalidCssSelector)));
}

TEST(ValidateCssSelectorTest, HugeListsStayWhole) {
  std::string selector;
  std::string expected;
  for (int i = 0; i < 50000; ++i) {
    // The first item gets no comma, so three rounds would give ".a,.a,.a" and expect ".a, .a, .a":
    // one operator for the whole list, not one per item.
    selector += i ? ",.a" : ".a";
    expected += i ? ", .a" : ".a";
  }
  // The second check reuses both strings: the added ",5" is not a selector, so :is() drops it
  // together with its comma.
  EXPECT_EQ(Describe(ValidateCssSelector(selector, false)),
            Describe(Css(expected)));
  // A forgiving list drops what it must and keeps the rest.
  EXPECT_EQ(Describe(ValidateCssSelector(":is(" + selector + ",5)", false)),
            Describe(Css(":is(" + expected + ")")));
}

}  // namespace
}  // namespace adblock::cosmetic
