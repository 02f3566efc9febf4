/*
 * Pins down what NetworkFilter::Parse makes of single rule lines. One table pairs lines with the
 * exact mask, flags, host, pattern and modifier they must give, and a second pairs lines with the
 * error kind that refuses them. Separate tests cover the domain lists and their shared limit,
 * which texts view the parsed line, and how ids relate to patterns. The tests run on one fixture,
 * which installs the test domain services before each body.
 */
#include "components/adblock_engine/parser/network_filter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

namespace m = NetworkFilterMask;
namespace f = NetworkFilterFlags;
using Kind = FilterParseErrorKind;

// Typed, so that a table row can say "absent" for a host or a pattern. Absent differs from "": the
// row for "||*ads" expects a host that is present but empty.
constexpr std::optional<std::string_view> kNone = std::nullopt;

// One line and the whole record expected from it. The mask is compared for equality, so a bit too
// many fails a row just as a missing one does.
struct AcceptedCase {
  std::string_view line;
  uint32_t mask;
  uint8_t flags;
  std::optional<std::string_view> hostname;
  std::optional<std::string_view> pattern;  // nothing: filter Empty
  // Last and defaulted, so that a row may stop after the pattern; such a row then checks that the
  // rule has no modifier option.
  std::optional<std::string_view> modifier = std::nullopt;
};

// Both schemes and both parties.
constexpr uint32_t kBase = m::DEFAULT_BASE;

// Masks can be checked by adding bits. "||a.example^" gives ALL_TYPES 0x7FF, DEFAULT_BASE 0x31800,
// both anchors 0x300000 and TYPE_DOCUMENT 0x20000000, together 0x20331FFF; ending in "|" instead
// of "^" loses TYPE_DOCUMENT, and "@@" adds 0x400000. In "/ads/$script,3p" the option clears
// FIRST_PARTY, leaving 0x1000000 + 0x10000 + 0x1800 + 0x20 = 0x01011820. "$3p,1p" clears both
// party bits. A negated type starts from all types, so "$script,~image" and "$~image" give the
// same mask. A plain removeparam rule gets document, subdocument and XHR (0x20000280), from which
// "~xhr" takes 0x200.
const AcceptedCase kAccepted[] = {
    {"||a.example^", 0x20331FFF, 0, "a.example", kNone},
    {"||ads.example|", 0x00331FFF, 0, "ads.example", kNone},
    {"@@||a.example^$generichide", 0x20731FFF, f::GENERICHIDE, "a.example",
     kNone},
    {"/ads/$script,3p", 0x01011820, 0, kNone, "/ads/"},
    {"$csp", kBase | m::TYPE_DOCUMENT | m::ALL_TYPES, f::CSP, kNone, kNone},
    {"$csp=script-src 'none'", kBase | m::TYPE_DOCUMENT | m::ALL_TYPES, f::CSP,
     kNone, kNone, "script-src 'none'"},
    {"$~csp=x", kBase | m::TYPE_DOCUMENT | m::ALL_TYPES, f::CSP, kNone, kNone,
     "x"},
    {"||ads.example/banner",
     kBase | m::ALL_TYPES | m::HOSTNAME_ANCHOR | m::LEFT_ANCHOR, 0,
     "ads.example", "/banner"},
    {"||ads.example^*.gif",
     kBase | m::ALL_TYPES | m::HOSTNAME_ANCHOR | m::LEFT_ANCHOR |
         m::HAS_WILDCARD,
     0, "ads.example", "^*.gif"},
    {"||ads*.example^",
     kBase | m::ALL_TYPES | m::HOSTNAME_ANCHOR | m::HOST_THEN_WILDCARD |
         m::HAS_WILDCARD,
     0, "ads", ".example^"},
    {"||*ads",
     kBase | m::ALL_TYPES | m::HOSTNAME_ANCHOR | m::HOST_THEN_WILDCARD, 0, "",
     "ads"},
    {"/banner[0-9]+/$match-case",
     kBase | m::ALL_TYPES | m::MATCH_CASE | m::FULL_REGEX, 0, kNone,
     "/banner[0-9]+/"},
    {"/Banner/", kBase | m::ALL_TYPES | m::FULL_REGEX, 0, kNone, "/Banner/"},
    {"|https://$script",
     m::SCHEME_HTTPS | m::THIRD_PARTY | m::FIRST_PARTY | m::TYPE_SCRIPT, 0,
     kNone, kNone},
    {"|http://",
     m::SCHEME_HTTP | m::THIRD_PARTY | m::FIRST_PARTY | m::ALL_TYPES, 0, kNone,
     kNone},
    {"|http*://$image", kBase | m::TYPE_IMAGE | m::HAS_WILDCARD, 0, kNone,
     kNone},
    {"|ws://$image",
     m::THIRD_PARTY | m::FIRST_PARTY | m::TYPE_IMAGE | m::TYPE_WEBSOCKET, 0,
     kNone, kNone},
    {"|https://a.example/", kBase | m::ALL_TYPES | m::LEFT_ANCHOR, 0, kNone,
     "https://a.example/"},
    {"$script,~image", kBase | (m::ALL_TYPES & ~m::TYPE_IMAGE), 0, kNone,
     kNone},
    {"$~image", kBase | (m::ALL_TYPES & ~m::TYPE_IMAGE), 0, kNone, kNone},
    {"$removeparam=x,~xhr", kBase | m::TYPE_DOCUMENT | m::TYPE_SUBDOCUMENT,
     f::REMOVEPARAM, kNone, kNone, "x"},
    {"$removeparam=utm_source", kBase | 0x20000280, f::REMOVEPARAM, kNone,
     kNone, "utm_source"},
    {"$method=GET|~post", kBase | m::ALL_TYPES | m::METHOD_GET, 0, kNone,
     kNone},
    {"$method=~post", kBase | m::ALL_TYPES | m::METHOD_GET | m::METHOD_HEAD, 0,
     kNone, kNone},
    {"$method=put|Head", kBase | m::ALL_TYPES | m::METHOD_HEAD, 0, kNone,
     kNone},
    {"$3p,1p", m::SCHEME_HTTP | m::SCHEME_HTTPS | m::ALL_TYPES, 0, kNone,
     kNone},
    {"$~third-party",
     m::SCHEME_HTTP | m::SCHEME_HTTPS | m::FIRST_PARTY | m::ALL_TYPES, 0, kNone,
     kNone},
    {"||a.example^$important", 0x20331FFF | m::IMPORTANT, 0, "a.example",
     kNone},
    {"||a.example^$script",
     kBase | m::TYPE_SCRIPT | m::HOSTNAME_ANCHOR | m::RIGHT_ANCHOR, 0,
     "a.example", kNone},
    {"||a.example^$all", 0x20331FFF, 0, "a.example", kNone},
    {"||a.example^$doc",
     kBase | m::TYPE_DOCUMENT | m::HOSTNAME_ANCHOR | m::RIGHT_ANCHOR, 0,
     "a.example", kNone},
    {"||a.example^$redirect=noop.js", 0x20331FFF,
     f::REDIRECT | f::BLOCKING_REDIRECT, "a.example", kNone, "noop.js"},
    {"||a.example^$redirect-rule=noop.js", 0x20331FFF, f::REDIRECT, "a.example",
     kNone, "noop.js"},
    {"||a.example^$badfilter", 0x20331FFF, f::BADFILTER, "a.example", kNone},
    {"@@||a.example^", 0x20731FFF, 0, "a.example", kNone},
    {"@@ad.js", kBase | m::EXCEPTION | m::ALL_TYPES, 0, kNone, "ad.js"},
    // The wildcard flag is recomputed on what is left of the pattern.
    {"*ad*", kBase | m::ALL_TYPES, 0, kNone, "ad"},
    {"ad^x|", kBase | m::ALL_TYPES | m::HAS_WILDCARD | m::RIGHT_ANCHOR, 0,
     kNone, "ad^x"},
    // Host parts are folded: request hosts are lower case.
    {"||A.Example^", 0x20331FFF, 0, "a.example", kNone},
    {"||Ads.Example/Banner",
     kBase | m::ALL_TYPES | m::HOSTNAME_ANCHOR | m::LEFT_ANCHOR, 0,
     "ads.example", "/banner"},
    {"||münchen.de^", 0x20331FFF, 0, "xn--mnchen-3ya.de", kNone},
    // A "$" inside a regex is the regex's own end anchor, not options.
    {"/ads$/", kBase | m::ALL_TYPES | m::FULL_REGEX, 0, kNone, "/ads$/"},
    {"@@/ads$/", kBase | m::EXCEPTION | m::ALL_TYPES | m::FULL_REGEX, 0, kNone,
     "/ads$/"},
    {"/a$b/$script", kBase | m::TYPE_SCRIPT | m::FULL_REGEX, 0, kNone, "/a$b/"},
    {"/ad/$domain=/x\\.example/|a.example",
     kBase | m::ALL_TYPES | m::FULL_REGEX, 0, kNone, "/ad/"},
};

class NetworkFilterParseTest : public testing::Test {
 protected:
  // gtest calls this before every test body of the fixture, so each Parse below runs after the
  // install. A new test that parses should use TEST_F with this fixture, since a plain TEST would
  // skip the step.
  void SetUp() override { adblock::test::InstallTestDomainServices(); }
};

TEST_F(NetworkFilterParseTest, AcceptedRules) {
  for (const AcceptedCase& c : kAccepted) {
    // Adds the rule text to any failure message in this iteration; without it a failed check would
    // not tell which row it came from.
    SCOPED_TRACE(c.line);
    ParseResult<NetworkFilter> parsed = NetworkFilter::Parse(c.line, false);
    // ASSERT, not EXPECT: value() below needs a parsed rule. A failure leaves the whole test, so
    // later rows are not tried until this one passes.
    ASSERT_TRUE(parsed.has_value()) << static_cast<int>(parsed.error().kind);
    const NetworkFilter& rule = parsed.value();
    // std::hex makes the message print both masks in the notation of the bit constants.
    EXPECT_EQ(rule.mask, c.mask) << std::hex << rule.mask << " vs " << c.mask;
    EXPECT_EQ(rule.flags, c.flags);
    // Compares two optionals: absent equals only absent, so a missing host does not pass for an
    // empty one.
    EXPECT_EQ(rule.hostname, c.hostname);
    if (c.pattern) {
      // simple() uses std::get, which throws when the part holds another alternative; this check
      // stops the test before that.
      ASSERT_NE(rule.filter.simple_if(), nullptr);
      EXPECT_EQ(rule.filter.simple(), *c.pattern);
    } else {
      EXPECT_TRUE(rule.filter.is_empty());
    }
    if (c.modifier) {
      ASSERT_TRUE(rule.modifier_option.has_value());
      EXPECT_EQ(rule.modifier_option->text(), *c.modifier);
    } else {
      EXPECT_FALSE(rule.modifier_option.has_value());
    }
    // The id comes from the complete line, with its "@@" and options, and not from the parsed
    // parts.
    EXPECT_EQ(rule.id, TokenHash(c.line));
    // The rows are parsed with `debug` false, so no raw line may be kept.
    EXPECT_FALSE(rule.raw_line.has_value());
    // Invariants every later stage relies on.
    EXPECT_EQ(rule.hostname.has_value(), (rule.mask & m::HOSTNAME_ANCHOR) != 0);
    // One direction only: a regex rule without "match-case", such as "/Banner/", has FULL_REGEX
    // alone.
    if (rule.mask & m::MATCH_CASE) {
      EXPECT_TRUE(rule.mask & m::FULL_REGEX);
    }
    // The four bits that no rule may set: 0x80000000 + 0x2000000 + 0x800000 + 0x8000 = 0x82808000.
    EXPECT_EQ(rule.mask & 0x82808000u, 0u);
  }
}

// A line and the kind of error that must refuse it; nothing else in the error is compared.
struct RejectedCase {
  std::string_view line;
  Kind kind;
};

// Several rows mark the edge of a rule accepted above. "$method=put" fails because no known method
// is left, while "put|Head" passes with HEAD. "$domain=/re/" fails because regex entries are
// dropped and none remains, while "/x\.example/|a.example" keeps one. "ad$", a trailing comma and
// a double comma each leave an empty option name, which counts as unrecognised. Rows with two
// conflicts fix which check wins: with both generichide and removeparam on an exception, the
// removeparam error is reported.
const RejectedCase kRejected[] = {
    {"||a.example^$generichide", Kind::kGenericHideWithoutException},
    {"@@||a.example^$removeparam=utm", Kind::kRemoveparamWithException},
    {"@@||a.example^$generichide,removeparam=utm",
     Kind::kRemoveparamWithException},
    {"@@||a.example^$generichide,method=get", Kind::kGenericHideWithMethod},
    {"banner$match-case", Kind::kMatchCaseWithoutRegex},
    {"$csp,script", Kind::kCspWithContentType},
    {"$csp=x,~image", Kind::kCspWithContentType},
    {"$redirect=noop,redirect-rule=noop", Kind::kMultipleModifierOptions},
    {"$csp=a,csp=b", Kind::kMultipleModifierOptions},
    {"$redirect=", Kind::kEmptyRedirect},
    {"$rewrite", Kind::kEmptyRedirect},
    {"$~redirect=x", Kind::kNegatedRedirect},
    {"$~redirect-rule=x", Kind::kNegatedRedirect},
    {"$removeparam", Kind::kEmptyRemoveparam},
    {"$removeparam=/utm_.*/", Kind::kInvalidRemoveparam},
    {"$~removeparam=x", Kind::kNegatedRemoveparam},
    {"$method=put", Kind::kUnrecognisedOption},
    {"$method", Kind::kUnrecognisedOption},
    {"$~method=get", Kind::kUnrecognisedOption},
    {"$domain=/re/", Kind::kNoSupportedDomains},
    {"$domain=~/re/|/x/", Kind::kNoSupportedDomains},
    {"$~badfilter", Kind::kNegatedBadfilter},
    {"$~important", Kind::kNegatedImportant},
    {"/x/$~match-case", Kind::kNegatedMatchCase},
    {"$~tag=x", Kind::kNegatedTag},
    {"@@$~generichide", Kind::kNegatedGenericHide},
    {"$~document", Kind::kNegatedDocument},
    {"$~all", Kind::kNegatedAll},
    {"ad$", Kind::kUnrecognisedOption},
    {"ad$script,", Kind::kUnrecognisedOption},
    {"ad$script,,image", Kind::kUnrecognisedOption},
    {"ad$x", Kind::kUnrecognisedOption},
    {"ad$Script", Kind::kUnrecognisedOption},  // names are case-sensitive
    {"ad$popup", Kind::kUnrecognisedOption},
    {"ad$object-subrequestx", Kind::kUnrecognisedOption},
    // The first bad option decides, before any combination check.
    {"$csp,script,~badfilter", Kind::kNegatedBadfilter},
    {"||xn--a\xC3\xA9.example^", Kind::kHostConversionFailed},
};

TEST_F(NetworkFilterParseTest, RejectedRules) {
  for (const RejectedCase& c : kRejected) {
    ParseResult<NetworkFilter> parsed = NetworkFilter::Parse(c.line, false);
    // Stops before error() is read from a result that holds a rule.
    ASSERT_FALSE(parsed.has_value()) << c.line;
    EXPECT_EQ(parsed.error().kind, c.kind) << c.line;
  }
}

// Compares hashes, because the record keeps TokenHash values and not the domain names.
TEST_F(NetworkFilterParseTest, DomainOptions) {
  // "domain" gives a.example as included and b.a.example as excluded, and its regex entry is
  // skipped; "from" then writes to the same pair of lists.
  const std::string line = "$domain=a.example|~b.a.example|/re/,from=c.example";
  ParseResult<NetworkFilter> parsed = NetworkFilter::Parse(line, false);
  ASSERT_TRUE(parsed.has_value());
  // A later "from" replaces the included list only; the excluded one stays.
  EXPECT_EQ(parsed->domains_included,
            std::vector<uint64_t>{TokenHash("c.example")});
  EXPECT_EQ(parsed->domains_excluded,
            std::vector<uint64_t>{TokenHash("b.a.example")});

  // No value: one included hash of the empty text.
  parsed = NetworkFilter::Parse("$domain", false);
  ASSERT_TRUE(parsed.has_value());
  // An empty vector would mean that the rule has no domain list at all, so the hash of "" keeps
  // "$domain" apart from a rule without the option.
  EXPECT_EQ(parsed->domains_included, std::vector<uint64_t>{TokenHash("")});

  // Entries are folded like hosts, sorted and made unique.
  parsed = NetworkFilter::Parse("$domain=B.example|a.example|b.EXAMPLE", false);
  ASSERT_TRUE(parsed.has_value());
  // Three entries become two: "B.example" and "b.EXAMPLE" both fold to "b.example".
  std::vector<uint64_t> expected = {TokenHash("a.example"),
                                    TokenHash("b.example")};
  // The lists are ordered by hash value, which need not follow the order of the names, so the
  // expected hashes are sorted too.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(parsed->domains_included, expected);

  parsed = NetworkFilter::Parse("$to=x.example|~y.example", false);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->to_included, std::vector<uint64_t>{TokenHash("x.example")});
  EXPECT_EQ(parsed->to_excluded, std::vector<uint64_t>{TokenHash("y.example")});
  // "to" fills its own pair of lists and must leave those of "domain" and "from" alone.
  EXPECT_TRUE(parsed->domains_included.empty());

  // A non-ASCII entry is hashed in its ASCII form, the form that `hostname` has in the
  // "||münchen.de^" row.
  parsed = NetworkFilter::Parse("$domain=münchen.de", false);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->domains_included,
            std::vector<uint64_t>{TokenHash("xn--mnchen-3ya.de")});
}

TEST_F(NetworkFilterParseTest, TooManyDomainsIsRejected) {
  // a0 here and a1 to a4095 from the loop make exactly kMaxDomainsPerRule (4096) entries, the
  // largest number accepted.
  std::string line = "$domain=a0.example";
  for (size_t i = 1; i < kMaxDomainsPerRule; ++i)
    line += "|a" + std::to_string(i) + ".example";
  EXPECT_TRUE(NetworkFilter::Parse(line, false).has_value());
  // Puts entry 4097 into another option, so the failure shows that the limit counts all lists of a
  // rule together and not each one.
  line += ",to=one.more.example";
  ParseResult<NetworkFilter> parsed = NetworkFilter::Parse(line, false);
  ASSERT_FALSE(parsed.has_value());
  EXPECT_EQ(parsed.error().kind, Kind::kTooManyDomains);
}

TEST_F(NetworkFilterParseTest, TextsViewTheLineUnlessLowered) {
  // Kept in a named string because the parsed texts point into it and are read further down.
  const std::string line = "/ads/x$tag=T,redirect=noop.js";
  ParseResult<NetworkFilter> parsed = NetworkFilter::Parse(line, true);
  ASSERT_TRUE(parsed.has_value());
  // Lower-casing "/ads/x" changes nothing, so the pattern needs no copy of its own.
  EXPECT_FALSE(std::get<TextRef>(parsed->filter.value).owns());
  EXPECT_EQ(parsed->tag->text(), "T");
  // Compares addresses to prove that the tag is a view: "/ads/x$tag=" is 11 characters long, so
  // the value starts at offset 11. The capital T also shows that tag values are not folded.
  EXPECT_EQ(parsed->tag->text().data(), line.data() + 11);
  EXPECT_EQ(parsed->raw_line->text(), line);

  const std::string upper = "/ADS/x";
  parsed = NetworkFilter::Parse(upper, false);
  ASSERT_TRUE(parsed.has_value());
  // Folding changed this pattern, so the lowered bytes must belong to the record.
  EXPECT_TRUE(std::get<TextRef>(parsed->filter.value).owns());
  EXPECT_EQ(parsed->filter.simple(), "/ads/x");

  // Empty tag value: a present, empty tag.
  parsed = NetworkFilter::Parse("ad$tag", false);
  ASSERT_TRUE(parsed.has_value());
  // Must hold before the next line dereferences the optional.
  ASSERT_TRUE(parsed->tag.has_value());
  EXPECT_EQ(parsed->tag->text(), "");
}

TEST_F(NetworkFilterParseTest, LinesDifferingInCaseHaveDifferentIds) {
  // Plain patterns fold case; whole regexes keep theirs (see "/Banner/").
  auto a = NetworkFilter::Parse("/Ads/x", false);
  auto b = NetworkFilter::Parse("/ads/x", false);
  ASSERT_TRUE(a.has_value() && b.has_value());
  EXPECT_EQ(a->filter.simple(), b->filter.simple());
  // The id is taken from the line before folding. Two rules with the same pattern can thus have
  // different ids, so differing ids do not prove that rules differ in effect.
  EXPECT_NE(a->id, b->id);
}

}  // namespace
}  // namespace adblock
