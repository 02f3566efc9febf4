/*
 * Checks which kind of rule or which exact error each sort of line gives, and what the resulting
 * records hold. Tables of LineCase go through Check, which parses with debug off and compares the
 * outcome with the expected one. The tests that look at single fields call ParseFilterLine
 * themselves. The fixture installs the test domain services before each test, because hosts
 * entries need a host conversion.
 */
#include "components/adblock_engine/parser/filter_line_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

using Kind = FilterParseErrorKind;

enum class Expect { kNetwork, kCosmetic, kError };

// `error` is compared only when `expect` is kError; the other cases leave it at its default.
struct LineCase {
  std::string_view line;
  Expect expect;
  FilterParseError error = {};
};

FilterParseError Err(Kind kind) {
  return FilterParseError::Of(kind);
}
FilterParseError Cos(CosmeticFilterError error) {
  return FilterParseError::OfCosmetic(error);
}

class FilterLineParserTest : public testing::Test {
 protected:
  void SetUp() override { adblock::test::InstallTestDomainServices(); }

  // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this call, so a
  // table loop goes on to its next line, and the trace names the line that failed.
  static void Check(const LineCase& c, const ListParseOptions& options) {
    SCOPED_TRACE(testing::PrintToString(c.line));
    ParseResult<ParsedLine> parsed = ParseFilterLine(c.line, false, options);
    switch (c.expect) {
      case Expect::kNetwork:
        // The streamed error() is evaluated only when the assertion fails, that is, when an error
        // is really held.
        ASSERT_TRUE(parsed.has_value())
            << static_cast<int>(parsed.error().kind);
        EXPECT_TRUE(std::holds_alternative<NetworkFilter>(parsed.value()));
        break;
      case Expect::kCosmetic:
        ASSERT_TRUE(parsed.has_value())
            << static_cast<int>(parsed.error().kind);
        EXPECT_TRUE(
            std::holds_alternative<cosmetic::CosmeticFilter>(parsed.value()));
        break;
      case Expect::kError:
        // Stops here if a rule came back, since error() below may only be called on a failed
        // result.
        ASSERT_FALSE(parsed.has_value());
        EXPECT_EQ(parsed.error(), c.error)
            << static_cast<int>(parsed.error().kind);
        break;
    }
  }
};

TEST_F(FilterLineParserTest, StandardLines) {
  // The escapes are UTF-8 for U+3000 and U+00A0, which count as white space for trimming and after
  // '#'. The U+00A0 literal is split in two because the "c" of "comment" is a hex digit and would
  // otherwise become part of the escape. Neighbouring entries often differ by one detail, such as
  // "[Adblock]" and "[adblock]", to show that the prefix test is exact and case-sensitive.
  const LineCase kCases[] = {
      {"", Expect::kError, Err(Kind::kEmpty)},
      {" \t\xE3\x80\x80 ", Expect::kError, Err(Kind::kEmpty)},
      {"!", Expect::kError, Err(Kind::kUnsupported)},
      {"#", Expect::kError, Err(Kind::kUnsupported)},
      {"x", Expect::kError, Err(Kind::kUnsupported)},
      {"! comment", Expect::kError, Err(Kind::kUnsupported)},
      {"# comment", Expect::kError, Err(Kind::kUnsupported)},
      {"#\tcomment", Expect::kError, Err(Kind::kUnsupported)},
      {"#\xC2\xA0"
       "comment",
       Expect::kError, Err(Kind::kUnsupported)},
      {"#comment", Expect::kNetwork},
      {"[Adblock]", Expect::kError, Err(Kind::kUnsupported)},
      {"[Adblock Plus 2.0]", Expect::kError, Err(Kind::kUnsupported)},
      {"[adblock]", Expect::kNetwork},
      {"[Adbloc", Expect::kNetwork},
      {"  ||ads.example^  ", Expect::kNetwork},
      {"a.example##.ad", Expect::kCosmetic},
      {"a.example#@#.ad", Expect::kCosmetic},
      {"a.example#?#.ad:has(x)", Expect::kCosmetic},
      {"a.example#@?#.ad", Expect::kCosmetic},
      {"##.ad", Expect::kCosmetic},
      {"#@#.ad", Expect::kError, Cos(CosmeticFilterError::kGenericUnhide)},
      {"#@$#.ad", Expect::kError, Cos(CosmeticFilterError::kGenericUnhide)},
      {"a.example#$#body { color: red }", Expect::kError,
       Cos(CosmeticFilterError::kUnsupportedSyntax)},
      {"a.example#%#x", Expect::kError,
       Cos(CosmeticFilterError::kUnsupportedSyntax)},
      {"a.example#@$#x", Expect::kError,
       Cos(CosmeticFilterError::kUnsupportedSyntax)},
      {"a.example#?x#y", Expect::kError,
       Cos(CosmeticFilterError::kUnsupportedSyntax)},
      {"/page#top##x", Expect::kError,
       Cos(CosmeticFilterError::kUnsupportedSyntax)},
      {"/page#anchor", Expect::kNetwork},
      {"a.example$$script[tag-content]", Expect::kError,
       Err(Kind::kUnsupported)},
      // Begins with "|": a network rule, options after the last "$".
      {"||a.example$$script", Expect::kNetwork},
      {"||a.example$$script[tag-content]", Expect::kError,
       Err(Kind::kUnrecognisedOption)},
      {"@@|https://a.example/", Expect::kNetwork},
      {"/banner/", Expect::kNetwork},
      {"@@/banner/$image", Expect::kNetwork},
      {"||a.example^$removeparam=x,~xhr", Expect::kNetwork},
  };
  for (const LineCase& c : kCases)
    Check(c, ListParseOptions{});
}

// An excluded rule type gives the same kUnsupported as a comment, so a line left out on purpose is
// not reported as malformed.
TEST_F(FilterLineParserTest, RuleTypesExcludeLines) {
  ListParseOptions network_only;
  network_only.rule_types = static_cast<uint8_t>(RuleTypes::kNetworkOnly);
  Check({"##.ad", Expect::kError, Err(Kind::kUnsupported)}, network_only);
  Check({"||ads.example^", Expect::kNetwork}, network_only);

  ListParseOptions cosmetic_only;
  cosmetic_only.rule_types = static_cast<uint8_t>(RuleTypes::kCosmeticOnly);
  Check({"||ads.example^", Expect::kError, Err(Kind::kUnsupported)},
        cosmetic_only);
  // "||ads.example^" and "/banner/" are turned away at different places, the anchored branch and
  // the final fallback, so both are needed.
  Check({"/banner/", Expect::kError, Err(Kind::kUnsupported)}, cosmetic_only);
  Check({"##.ad", Expect::kCosmetic}, cosmetic_only);

  ListParseOptions odd;
  odd.rule_types = 7;  // any other value means all
  Check({"##.ad", Expect::kCosmetic}, odd);
  Check({"/banner/", Expect::kNetwork}, odd);
}

// The marker's reading reaches the cosmetic parser: the exception flag, the
// extended-syntax flag (which lets the alias operator names through), the
// debug flag and the list's permissions.
TEST_F(FilterLineParserTest, CosmeticMarkerIsRead) {
  ListParseOptions options;
  options.permissions = 0x5;
  // Kept in a named string because the returned rule may view the line and is read further down.
  const std::string line = "a.example#@?#div:-abp-contains(Ad)";
  ParseResult<ParsedLine> parsed = ParseFilterLine(line, true, options);
  ASSERT_TRUE(parsed.has_value()) << static_cast<int>(parsed.error().cosmetic);
  const auto& rule = std::get<cosmetic::CosmeticFilter>(parsed.value());
  EXPECT_EQ(rule.mask, cosmetic::CosmeticFilterMask::UNHIDE);
  EXPECT_EQ(rule.hostnames, std::vector<uint64_t>{TokenHash("a.example")});
  // The selector splits into the plain part "div" and the operator; the alias "-abp-contains"
  // comes out as kHasText.
  ASSERT_EQ(rule.selector.size(), 2u);
  EXPECT_EQ(rule.selector[1].type,
            cosmetic::CosmeticFilterOperator::Type::kHasText);
  EXPECT_EQ(rule.raw_line, line);
  EXPECT_EQ(rule.permission, 0x5);

  // The same selector without '?' in the marker: the alias is not accepted, so the whole selector
  // is invalid.
  parsed = ParseFilterLine("a.example#@#div:-abp-contains(Ad)", false, {});
  ASSERT_FALSE(parsed.has_value());
  EXPECT_EQ(parsed.error(), Cos(CosmeticFilterError::kInvalidCssSelector));
  // With debug off the rule carries no raw line.
  parsed = ParseFilterLine("a.example##.ad", false, {});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_FALSE(std::get<cosmetic::CosmeticFilter>(parsed.value()).raw_line);
}

TEST_F(FilterLineParserTest, LongLinesAreRejected) {
  // The prefix is 12 bytes, so the line is 12 over the limit. Cut to exactly kMaxLineBytes it must
  // parse, which pins the limit as inclusive.
  std::string line = "||a.example/" + std::string(kMaxLineBytes, 'x');
  ParseResult<ParsedLine> parsed = ParseFilterLine(line, false, {});
  ASSERT_FALSE(parsed.has_value());
  EXPECT_EQ(parsed.error().kind, Kind::kLineTooLong);
  line.resize(kMaxLineBytes);
  EXPECT_TRUE(ParseFilterLine(line, false, {}).has_value());
}

TEST_F(FilterLineParserTest, HostsLines) {
  ListParseOptions hosts;
  hosts.format = static_cast<uint8_t>(FilterFormat::kHosts);
  // Separates lines that are no hosts entry (kUnsupported) from entries with a bad host
  // (kInvalidHostsEntry). "example" and ".example" lack an inner dot, while ".a.example" has one.
  // The "xn--" label with a non-ASCII letter passes the byte table and fails only in the
  // conversion, hence its own error.
  const LineCase kCases[] = {
      {"127.0.0.1 localhost", Expect::kError, Err(Kind::kUnsupported)},
      {"0.0.0.0 localhost", Expect::kError, Err(Kind::kUnsupported)},
      {"0.0.0.0 ads.example # tracker", Expect::kNetwork},
      {"ads.example", Expect::kNetwork},
      {"0.0.0.0\tads.example", Expect::kNetwork},
      {"0.0.0.0 a.example b.example", Expect::kError, Err(Kind::kUnsupported)},
      {"# only a comment", Expect::kError, Err(Kind::kUnsupported)},
      {"! comment", Expect::kError, Err(Kind::kUnsupported)},
      {"   ", Expect::kError, Err(Kind::kEmpty)},
      {"0.0.0.0 example", Expect::kError, Err(Kind::kInvalidHostsEntry)},
      {".example", Expect::kError, Err(Kind::kInvalidHostsEntry)},
      {".a.example", Expect::kNetwork},
      {"a.example.", Expect::kError, Err(Kind::kInvalidHostsEntry)},
      {"0.0.0.0 a.example/x", Expect::kError, Err(Kind::kInvalidHostsEntry)},
      {"0.0.0.0 a:b.example", Expect::kError, Err(Kind::kInvalidHostsEntry)},
      {"0.0.0.0 xn--a\xC3\xA9.example", Expect::kError,
       Err(Kind::kHostConversionFailed)},
      {"0.0.0.0 münchen.de", Expect::kNetwork},
  };
  for (const LineCase& c : kCases)
    Check(c, hosts);

  // The rule type filter applies to hosts files too: their entries are network rules, so a
  // cosmetic-only list yields none.
  ListParseOptions hosts_cosmetic = hosts;
  hosts_cosmetic.rule_types = static_cast<uint8_t>(RuleTypes::kCosmeticOnly);
  Check({"0.0.0.0 ads.example", Expect::kError, Err(Kind::kUnsupported)},
        hosts_cosmetic);
  ListParseOptions hosts_odd;
  // 3 is binary 11, so its lowest bit is set and the line is still read as a hosts entry. Read as
  // a standard line it would also give a network rule.
  hosts_odd.format = 3;  // only the lowest bit counts
  Check({"0.0.0.0 ads.example", Expect::kNetwork}, hosts_odd);
}

// Mixed case and debug on, so that the folded host can be told apart from the text used for the id
// and raw line.
TEST_F(FilterLineParserTest, HostsRuleRecord) {
  ListParseOptions hosts;
  hosts.format = static_cast<uint8_t>(FilterFormat::kHosts);
  ParseResult<ParsedLine> parsed =
      ParseFilterLine("0.0.0.0 Ads.Example", true, hosts);
  ASSERT_TRUE(parsed.has_value());
  const NetworkFilter& rule = std::get<NetworkFilter>(parsed.value());
  // Written as a number, not as HOSTS_RULE, so that a change to the constant's value fails here.
  EXPECT_EQ(rule.mask, 0x20331FFFu);
  EXPECT_EQ(rule.flags, 0);
  // Folded for matching; the id and raw line keep the host as written.
  EXPECT_EQ(rule.hostname, "ads.example");
  EXPECT_EQ(rule.id, TokenHash("||Ads.Example^"));
  // An ASSERT, because the next check dereferences the optional.
  ASSERT_TRUE(rule.raw_line.has_value());
  EXPECT_EQ(rule.raw_line->text(), "||Ads.Example^");
  // These fields are not set by ParseHostsLine and must keep their defaults.
  EXPECT_TRUE(rule.filter.is_empty());
  EXPECT_TRUE(rule.domains_included.empty());
  EXPECT_FALSE(rule.modifier_option.has_value());
  EXPECT_FALSE(rule.tag.has_value());

  // Assigning to `parsed` replaces the record that `rule` refers to, so `rule` must not be used
  // from here on.
  parsed = ParseFilterLine("0.0.0.0 münchen.de", false, hosts);
  ASSERT_TRUE(parsed.has_value());
  // A non-ASCII host is stored in its ASCII form, the one that DomainToAscii returns.
  EXPECT_EQ(std::get<NetworkFilter>(parsed.value()).hostname,
            "xn--mnchen-3ya.de");
  EXPECT_FALSE(std::get<NetworkFilter>(parsed.value()).raw_line.has_value());
}

}  // namespace
}  // namespace adblock
