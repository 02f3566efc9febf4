/*
 * Feeds filter lines to ParseCosmeticFilter and compares the resulting rule or error with what
 * each line should give. Line() works out the marker positions and flags from the text, so a table
 * row needs only the line itself, and Parse() joins the two steps. Expected host names go through
 * Hashes() and parsed operators and actions through Describe(), which lets the tables stay
 * readable while the comparisons are exact. The last two tests build or alter a CosmeticLine
 * directly, to reach flags and marker positions that Line() does not produce. The fixture installs
 * domain services before each test, because non-ASCII host names are converted through them.
 */
#include "components/adblock_engine/parser/cosmetic_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock::cosmetic {
namespace {

using Error = CosmeticFilterError;
using OpType = CosmeticFilterOperator::Type;
using ActionType = CosmeticFilterAction::Type;
namespace mask = CosmeticFilterMask;

// The markers as the line parser reads them.
CosmeticLine Line(std::string_view text) {
  // For "news#@#.ad" this finds 4 and 6, leaving "@" between them; for "news##.ad" it finds 4 and
  // 5, leaving nothing. Text passed here needs two "#" characters, the first pair being the
  // marker.
  const size_t first = text.find('#');
  const size_t second = text.find('#', first + 1);
  std::string_view between = text.substr(first + 1, second - first - 1);
  const bool exception = between.starts_with('@');
  // Dropping the "@" first lets "#?#" and "#@?#" both compare equal to "?" below, so the exception
  // and extended flags are read independently.
  if (exception)
    between.remove_prefix(1);
  // The last two values switch raw lines off and set no permissions; a test that needs either one
  // sets it on the returned struct.
  return {text, first, second, exception, between == "?", false, 0};
}

// `text` has to outlive only this call, since the returned rule owns its strings.
CosmeticFilterResult Parse(std::string_view text) {
  return ParseCosmeticFilter(Line(text));
}

// Builds an expected host list in the form the parser stores. Names are hashed exactly as given,
// so rows must spell them in ASCII lower case, without "~" or ".*", and with "xn--" forms already
// converted.
std::optional<std::vector<uint64_t>> Hashes(
    std::vector<std::string_view> names) {
  // An absent list and an empty one compare unequal, and the parser stores no empty lists.
  if (names.empty())
    return std::nullopt;
  std::vector<uint64_t> hashes;
  for (std::string_view name : names)
    hashes.push_back(TokenHash(name));
  // The order is that of the hash values, not of the names, so rows can list names in any order.
  // Duplicates stay: "news,news" expects two equal hashes.
  std::sort(hashes.begin(), hashes.end());
  return hashes;
}

// Joins the operators with single spaces, as in "css-selector«div» has-text«x»". The quotes around
// each text keep an empty text or a stray space visible in the comparison.
std::string Describe(const std::vector<CosmeticFilterOperator>& ops) {
  std::string out;
  for (const CosmeticFilterOperator& op : ops) {
    if (!out.empty())
      out += " ";
    out += std::string(CosmeticFilterOperator::Name(op.type)) + "«" + op.text +
           "»";
  }
  return out;
}

// Keeps a missing action ("none") distinct from an action with empty text, such as "remove«»".
std::string Describe(const std::optional<CosmeticFilterAction>& action) {
  if (!action)
    return "none";
  return std::string(CosmeticFilterAction::Name(action->type)) + "«" +
         action->text + "»";
}

class CosmeticFilterTest : public testing::Test {
 protected:
  // Without an installed converter, the rows with non-ASCII hosts would fail with
  // kHostConversionFailed.
  void SetUp() override { adblock::test::InstallTestDomainServices(); }
};

// One line and every part of the rule it should give. `mask` comes last with a default of 0, so
// only exception and scriptlet rows spell it out.
struct AcceptCase {
  std::string_view line;
  std::vector<std::string_view> hostnames;
  std::vector<std::string_view> entities;
  std::vector<std::string_view> not_hostnames;
  std::vector<std::string_view> not_entities;
  std::string_view selector;  // Describe() of the operators
  std::string_view action;    // Describe() of the action
  uint8_t mask = 0;
};

TEST_F(CosmeticFilterTest, Accepts) {
  // Some rows pin down edges. ".*" and "~" leave an empty name, which is still hashed and stored.
  // "~/ads/" loses its "~" before the slash check, so it is skipped like "/ads/". "div " before
  // ":style(" is no simple selector because of its space, and the CSS check returns "div".
  // "remove: maybe" is neither true nor false, so it becomes a style. String literals are split
  // after bytes such as \xBC because a following "c" would be read as another hex digit.
  const AcceptCase kCases[] = {
      {"news##.ad", {"news"}, {}, {}, {}, "css-selector«.ad»", "none"},
      // Names are hashed in ASCII lower case, as page hosts come.
      {"News##.ad", {"news"}, {}, {}, {}, "css-selector«.ad»", "none"},
      {"Shop.*##.ad", {}, {"shop"}, {}, {}, "css-selector«.ad»", "none"},
      // Entries are not trimmed.
      {"news, shop##.ad",
       {"news", " shop"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "none"},
      {"~news,shop.*##.ad",
       {},
       {"shop"},
       {"news"},
       {},
       "css-selector«.ad»",
       "none"},
      {"~shop.*##.ad", {}, {}, {}, {"shop"}, "css-selector«.ad»", "none"},
      {".*##.ad", {}, {""}, {}, {}, "css-selector«.ad»", "none"},
      {"~##.ad", {}, {}, {""}, {}, "css-selector«.ad»", "none"},
      {"news,news##.ad",
       {"news", "news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "none"},
      {"/ads/,shop##.ad", {"shop"}, {}, {}, {}, "css-selector«.ad»", "none"},
      {"~/ads/,shop##.ad", {"shop"}, {}, {}, {}, "css-selector«.ad»", "none"},
      {",##.ad", {}, {}, {}, {}, "css-selector«.ad»", "none"},
      {"##.ad", {}, {}, {}, {}, "css-selector«.ad»", "none"},
      {"b\xC3\xBC"
       "cher.example##.ad",
       {"xn--bcher-kva.example"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "none"},
      {"B\xC3\x9C"
       "CHER.example##.ad",
       {"xn--bcher-kva.example"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "none"},
      {"news#@#.ad",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "none",
       mask::UNHIDE},
      // Simple selectors skip the CSS check and stay as written.
      {"news##DIV", {"news"}, {}, {}, {}, "css-selector«DIV»", "none"},
      {"news##.r\xC3\xA9"
       "clame_1-x",
       {"news"},
       {},
       {},
       {},
       "css-selector«.r\xC3\xA9"
       "clame_1-x»",
       "none"},
      {"news##div>p", {"news"}, {}, {}, {}, "css-selector«div > p»", "none"},
      {"news##div:has-text(x)",
       {"news"},
       {},
       {},
       {},
       "css-selector«div» has-text«x»",
       "none"},
      {"news#?#div:-abp-contains(x)",
       {"news"},
       {},
       {},
       {},
       "css-selector«div» has-text«x»",
       "none"},
      // A negated host beside a positive one is fine for every kind.
      {"~a,news##.ad:remove()",
       {"news"},
       {},
       {"a"},
       {},
       "css-selector«.ad»",
       "remove«»"},
      // Scriptlets keep the argument text unsplit.
      {"news##+js(demo, a, 1)",
       {"news"},
       {},
       {},
       {},
       "css-selector«demo, a, 1»",
       "none",
       mask::SCRIPT_INJECT},
      {"~a,news##+js(x)",
       {"news"},
       {},
       {"a"},
       {},
       "css-selector«x»",
       "none",
       mask::SCRIPT_INJECT},
      {"news#@#+js()",
       {"news"},
       {},
       {},
       {},
       "css-selector«»",
       "none",
       mask::UNHIDE | mask::SCRIPT_INJECT},
      // Actions, brace form.
      {"news##.ad { remove: true; }",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "remove«»"},
      {"news##.ad{remove:true}",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "remove«»"},
      {"news##.ad { color: red }",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "style«color: red»"},
      {"news##.ad { remove: maybe }",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "style«remove: maybe»"},
      // Actions, suffix form.
      {"news##.ad:style(color: red)",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "style«color: red»"},
      {"news##div :style(x)",
       {"news"},
       {},
       {},
       {},
       "css-selector«div»",
       "style«x»"},
      {"news##a:remove-attr(href)",
       {"news"},
       {},
       {},
       {},
       "css-selector«a»",
       "remove-attr«href»"},
      {"news##a:remove-class()",
       {"news"},
       {},
       {},
       {},
       "css-selector«a»",
       "remove-class«»"},
      {"news##.ad:remove()",
       {"news"},
       {},
       {},
       {},
       "css-selector«.ad»",
       "remove«»"},
  };
  for (const AcceptCase& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
    CosmeticFilterResult result = Parse(c.line);
    // Must come before the std::get below, which throws on the wrong alternative. The error in the
    // message is read only when the assertion fails. A failure ends the whole test, so later rows
    // do not run.
    ASSERT_TRUE(std::holds_alternative<CosmeticFilter>(result))
        << "error " << static_cast<int>(std::get<Error>(result));
    const CosmeticFilter& rule = std::get<CosmeticFilter>(result);
    EXPECT_EQ(rule.hostnames, Hashes(c.hostnames));
    EXPECT_EQ(rule.entities, Hashes(c.entities));
    EXPECT_EQ(rule.not_hostnames, Hashes(c.not_hostnames));
    EXPECT_EQ(rule.not_entities, Hashes(c.not_entities));
    EXPECT_EQ(Describe(rule.selector), c.selector);
    EXPECT_EQ(Describe(rule.action), c.action);
    EXPECT_EQ(rule.mask, c.mask);
    // Line() leaves keep_raw_line off, so no row may carry its text.
    EXPECT_FALSE(rule.raw_line);
  }
}

struct RejectCase {
  std::string_view line;
  Error error;
};

TEST_F(CosmeticFilterTest, Rejects) {
  // The parser reports the first error it meets, so each row must be valid up to the fault it
  // names. "news##+js(x" lacks the final ")", is therefore not taken as a scriptlet, and fails as
  // a CSS selector. "-abp-contains" is refused here under "##", while the accepted row uses "#?#".
  // In "/ads/,~/b/.*" both entries are skipped as paths and nothing is stored, which makes the
  // host part unsupported.
  const RejectCase kCases[] = {
      {"xn--a\xC3\xA9.example##.ad", Error::kHostConversionFailed},
      {"news,xn--a\xC3\xA9.example##.ad", Error::kHostConversionFailed},
      {"/ads/##.ad", Error::kUnsupportedSyntax},
      {"/ads/,~/b/.*##.ad", Error::kUnsupportedSyntax},
      {"[$domain=news]##.ad", Error::kBracketedHostPart},
      {",#@#.ad", Error::kGenericUnhide},
      {"news##", Error::kEmptySelector},
      {"news##  \xC2\xA0", Error::kEmptySelector},
      {"##+js(x)", Error::kGenericScriptInjection},
      {",##+js(x)", Error::kGenericScriptInjection},
      {"news##+js('x)", Error::kInvalidScriptletArguments},
      {"news##+js(x", Error::kInvalidCssSelector},
      {"news##^script", Error::kUnsupportedCaretSelector},
      {"news##.ad { remove: false }", Error::kInvalidActionSyntax},
      {"news##{ color: red }", Error::kInvalidActionSyntax},
      {"news##}", Error::kInvalidActionSyntax},
      {"news## { color: red }", Error::kInvalidActionSyntax},
      {"news##.ad:style(color: red) x", Error::kInvalidActionSyntax},
      {"news##.ad:remove-attr(x", Error::kInvalidActionSyntax},
      {"news##a:remove-attr(\"href\")", Error::kUnsupportedSyntax},
      {"news##a:remove-class('x')", Error::kUnsupportedSyntax},
      {"news##a:remove-attr(/h/)", Error::kUnsupportedSyntax},
      {"news##.ad { background: url(x) }", Error::kInvalidStyle},
      {"news##.ad:style(background: URL(x))", Error::kInvalidStyle},
      {"news##.ad:style(background: Image-Set(x))", Error::kInvalidStyle},
      {"news##.ad:style(content: '\\41')", Error::kInvalidStyle},
      {"news##.ad:style(color: red /* x */)", Error::kInvalidStyle},
      {"news##:style(color: red)", Error::kInvalidCssSelector},
      {"news##div:-abp-contains(x)", Error::kInvalidCssSelector},
      {"news##a, b:has-text(x)", Error::kProceduralInSelectorList},
      {"##.ad:style(color: red)", Error::kGenericAction},
      {",##.ad:style(color: red)", Error::kGenericAction},
      {"##.ad:remove()", Error::kGenericAction},
      {"##div:has-text(x)", Error::kGenericAction},
      {"~news,shop#@#.ad", Error::kNegatedHostsInUnhide},
      {"~shop.*,news#@#+js(x)", Error::kNegatedHostsInUnhide},
      // Only negated entries: there is no generic scriptlet, action or
      // procedural rule that could apply on the other hosts.
      {"~a##+js(x)", Error::kGenericScriptInjection},
      {"~a.*##+js(x)", Error::kGenericScriptInjection},
      {"~a##.ad:remove()", Error::kGenericAction},
      {"~a,~b##.ad:style(color: red)", Error::kGenericAction},
      {"~a##div:has-text(x)", Error::kGenericAction},
  };
  for (const RejectCase& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
    CosmeticFilterResult result = Parse(c.line);
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    // The casts make a mismatch print as the enum's fixed numbers.
    EXPECT_EQ(static_cast<int>(std::get<Error>(result)),
              static_cast<int>(c.error));
  }
}

TEST_F(CosmeticFilterTest, KeepsRawLineAndPermissionWhenAsked) {
  CosmeticLine line = Line("news##.ad");
  line.keep_raw_line = true;
  line.permissions = 0x1f;
  CosmeticFilterResult result = ParseCosmeticFilter(line);
  ASSERT_TRUE(std::holds_alternative<CosmeticFilter>(result));
  // An absent raw_line compares unequal to the text, so a missing copy shows up as an ordinary
  // failure.
  EXPECT_EQ(std::get<CosmeticFilter>(result).raw_line, "news##.ad");
  EXPECT_EQ(std::get<CosmeticFilter>(result).permission, 0x1f);
}

TEST_F(CosmeticFilterTest, MarkersNotAtAHashAreMissing) {
  const std::string_view text = "news##.ad";
  // The text is 9 bytes long with "#" at 4 and 5. The rows give equal markers, reversed markers, a
  // first marker on the "s" at 3, and a second marker at 9, one past the last byte. The parser
  // checks order and range before it reads either byte, so the last row never indexes outside the
  // line.
  const CosmeticLine kLines[] = {
      {text, 4, 4, false, false, false, 0},
      {text, 5, 4, false, false, false, 0},
      {text, 3, 5, false, false, false, 0},
      {text, 4, 9, false, false, false, 0},
  };
  for (const CosmeticLine& line : kLines) {
    CosmeticFilterResult result = ParseCosmeticFilter(line);
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    EXPECT_EQ(std::get<Error>(result), Error::kMissingMarker);
  }
}

}  // namespace
}  // namespace adblock::cosmetic
