/*
 * Checks rule matching from rule text to result. The parameterized cases build a storage from a
 * small list, form one request, and ask the filters list for a first match, with one group on
 * patterns and one on the other gates. Separate tests cover what a yes or no cannot show:
 * exceptions, search order, tags and debug origins. The last two parts call the host-anchor and
 * trigram functions directly, without a storage.
 */
#include "components/adblock_engine/matcher/rule_matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/adblock_engine/test/rule_storage_test_util.h"

namespace adblock {
namespace {

// One list of rules against one request. `source` is the host the request comes from, and several
// rules in `list` are separated by newlines.
struct MatchCase {
  const char* list;
  const char* url;
  const char* source;
  const char* type;
  bool third_party;
  bool expected;
};

class RuleMatcherTest : public testing::TestWithParam<MatchCase> {};

// Also cuts the host at a port, but does not step over user info, so the URLs in the cases must
// not carry any.
std::string HostOf(std::string_view url) {
  const size_t start = url.find("://");
  if (start == std::string_view::npos)
    return std::string();
  url.remove_prefix(start + 3);
  return std::string(url.substr(0, url.find_first_of("/?#:")));
}

TEST_P(RuleMatcherTest, FiltersList) {
  const MatchCase& c = GetParam();
  auto storage = test::BuildStorage({c.list});
  const std::string host = HostOf(c.url);
  // third_party is taken from the case and not worked out from the two hosts, so party rules can
  // be tested with an empty source.
  NetworkRequest request =
      NetworkRequest::New(c.url, host, c.source, c.type, c.third_party, "");
  RegexManager regex;
  RuleIndex index(storage);
  // The matcher refers to the index, request and regex manager, so these are declared first and
  // destroyed after it.
  RuleMatcher matcher(index, request, regex);
  EXPECT_EQ(matcher.CheckFirst(NetworkListId::kFilters, TagSet()).has_value(),
            c.expected)
      << c.list << " / " << c.url << " from " << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns,
    RuleMatcherTest,
    testing::Values(
        MatchCase{"||ads.example^", "https://ads.example/x.js", "", "script",
                  false, true},
        MatchCase{"||ads.example^", "https://xads.example/x.js", "", "script",
                  false, false},
        MatchCase{"||ads.example^", "https://cdn.ads.example/x.js", "",
                  "script", false, true},
        MatchCase{"/banner/ad", "https://a.example/banner/ad", "", "image",
                  false, true},
        MatchCase{"/banner/ad", "https://a.example/banners/ad", "", "image",
                  false, false},
        MatchCase{"/banner/", "https://a.example/banners/x", "", "image", false,
                  true},
        MatchCase{"|https://a.example/ad", "https://a.example/ad.js", "", "",
                  false, true},
        MatchCase{"|https://a.example/ad", "https://b.a.example/ad.js", "", "",
                  false, false},
        MatchCase{".js|", "https://a.example/ad.js", "", "", false, true},
        MatchCase{".js|", "https://a.example/ad.jsx", "", "", false, false},
        MatchCase{"/ads/*.js^", "https://a.example/ads/x/y.js?z", "", "", false,
                  true},
        MatchCase{"/Ad[0-9]/$match-case", "https://a.example/Ad1", "", "",
                  false, true},
        MatchCase{"/Ad[0-9]/$match-case", "https://a.example/ad1", "", "",
                  false, false},
        MatchCase{"/[A-Z]{3}[0-9]/", "https://a.example/ABC1", "", "", false,
                  true},
        MatchCase{"||c.d/ad", "https://x.c.d/ad.js", "", "", false, true},
        MatchCase{"||c.d^*/ad", "https://x.c.d/q/ad.js", "", "", false, true},
        MatchCase{"||c.d^*/ad", "https://xc.d/q/ad.js", "", "", false, false},
        MatchCase{"/x1\n/y2\n", "https://a.example/y2", "", "", false, true},
        // The pattern gate reads a whole regex's literal (here caseless) and
        // the trigrams all of a fused rule's patterns need.
        MatchCase{"/Banner\\d/", "https://a.example/BANNER1", "", "", false,
                  true},
        MatchCase{"/track\\d+x/", "https://a.example/track1y", "", "", false,
                  false},
        MatchCase{"-a-\n_b_", "https://x.example/p_b_q", "", "", false, true},
        MatchCase{"-a-\n_b_", "https://x.example/p-b-q", "", "", false, false},
        MatchCase{"/a\\d{3}/\n/b\\d{3}/", "https://x.example/b123", "", "",
                  false, true}));

// Each rule's text fits its URL, so a false result comes from another gate. A plain "/ad." does
// not cover document or csp_report requests, since its mask lacks those type bits. third_party is
// false throughout, which refuses $third-party, and the empty method refuses $method=get.
INSTANTIATE_TEST_SUITE_P(
    Gates,
    RuleMatcherTest,
    testing::Values(MatchCase{"/ad.$domain=c.d", "https://x.example/ad.", "c.d",
                              "", false, true},
                    MatchCase{"/ad.$domain=c.d", "https://x.example/ad.",
                              "a.b.c.d", "", false, true},
                    MatchCase{"/ad.$domain=c.d", "https://x.example/ad.",
                              "xc.d", "", false, false},
                    MatchCase{"/ad.$domain=c.d", "https://x.example/ad.", "",
                              "", false, false},
                    MatchCase{"/ad.$domain=c.d|~a.c.d", "https://x.example/ad.",
                              "x.a.c.d", "", false, false},
                    MatchCase{"/ad.$domain=c.d|~a.c.d", "https://x.example/ad.",
                              "b.c.d", "", false, true},
                    MatchCase{"/ad.$domain=~a.c.d", "https://x.example/ad.",
                              "c.d", "", false, true},
                    MatchCase{"/ad.$domain=~a.c.d", "https://x.example/ad.",
                              "a.c.d", "", false, false},
                    MatchCase{"/ad.$script", "https://x.example/ad.", "",
                              "image", false, false},
                    MatchCase{"/ad.", "https://x.example/ad.", "", "document",
                              false, false},
                    MatchCase{"/ad.$document", "https://x.example/ad.", "",
                              "document", false, true},
                    MatchCase{"/ad.$third-party", "https://x.example/ad.", "",
                              "", false, false},
                    MatchCase{"/ad.$~third-party", "https://x.example/ad.", "",
                              "", false, true},
                    MatchCase{"/ad.$method=get", "https://x.example/ad.", "",
                              "", false, false},
                    MatchCase{"/ad.", "https://x.example/ad.", "", "csp_report",
                              false, false},
                    MatchCase{"|http://x.example/ad.", "http://x.example/ad.",
                              "", "", false, true}));

TEST(RuleMatcherListTest, ExceptionPassesDocumentTypeGate) {
  // The same pattern without "@@" is refused for a document request in the Gates cases. Here
  // MaskAdmits adds the document bit to the exception's mask, while the party and scheme bits must
  // still be present.
  auto storage = test::BuildStorage({"@@/ad.\n"});
  NetworkRequest request = NetworkRequest::New(
      "https://x.example/ad.", "x.example", "", "document", false, "");
  RegexManager regex;
  RuleIndex index(storage);
  RuleMatcher matcher(index, request, regex);
  EXPECT_TRUE(matcher.CheckFirst(NetworkListId::kExceptions, TagSet()));
}

TEST(RuleMatcherListTest, CheckAllReturnsEveryRuleInSearchOrder) {
  // Two of the rules have neither host nor pattern; they pass the pattern gate because AnyPattern
  // returns `none`, which is true there. The third is filed by its domain and is reached through
  // the source s.example.
  auto storage = test::BuildStorage(
      {"||x.example^$removeparam=utm_source\n"
       "$removeparam=gclid\n$removeparam=fbclid,domain=s.example\n"});
  NetworkRequest request =
      NetworkRequest::New("https://x.example/?utm_source=a&gclid=b",
                          "x.example", "s.example", "xhr", false, "");
  RegexManager regex;
  RuleIndex index(storage);
  RuleMatcher matcher(index, request, regex);
  std::vector<MatchedRule> found;
  matcher.CheckAll(NetworkListId::kRemoveparam, TagSet(), &found);
  std::vector<std::string> options;
  // Dereferencing is valid because every rule in this list was written with a removeparam value.
  for (const MatchedRule& rule : found)
    options.emplace_back(*rule.modifier_option);
  // The domain map is searched before the token map.
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0], "fbclid");
  // Only the place of the domain rule is fixed. The two token-map rules are sorted, so the test
  // does not depend on their order within that map.
  std::sort(options.begin() + 1, options.end());
  EXPECT_EQ(options[1], "gclid");
  EXPECT_EQ(options[2], "utm_source");
  // The storage was built without debug, so StoredRuleOrigin returns nothing.
  EXPECT_FALSE(found[0].origin);
}

TEST(RuleMatcherListTest, TaggedRulesCountOnlyWithTheirTag) {
  auto storage = test::BuildStorage({"/ad.$tag=t1\n"});
  NetworkRequest request = NetworkRequest::New("https://x.example/ad.",
                                               "x.example", "", "", false, "");
  RegexManager regex;
  RuleIndex index(storage);
  RuleMatcher matcher(index, request, regex);
  // The tags are passed to each check and not kept by the matcher, so one matcher sees each change
  // to the set.
  TagSet tags;
  EXPECT_FALSE(matcher.CheckFirst(NetworkListId::kTagged, tags));
  const std::string_view t1[] = {"t1"};
  const std::string_view upper[] = {"T1"};
  // Tags are compared with case: enabling "T1" does not admit a rule tagged "t1".
  tags.Enable(upper);
  EXPECT_FALSE(matcher.CheckFirst(NetworkListId::kTagged, tags));
  tags.Enable(t1);
  // Enabling twice must not count twice, since the single Disable below has to remove the tag.
  tags.Enable(t1);
  EXPECT_TRUE(matcher.CheckFirst(NetworkListId::kTagged, tags));
  tags.Disable(t1);
  EXPECT_FALSE(matcher.CheckFirst(NetworkListId::kTagged, tags));
}

TEST(RuleMatcherListTest, DebugOriginAndIdentity) {
  // The comment line takes position 0, so the rule after it reports source_line 1: lines count
  // from zero, and comments are counted.
  auto storage = test::BuildStorage({"! x\n||ads.example^\n"}, /*debug=*/true);
  NetworkRequest request = NetworkRequest::New(
      "https://ads.example/", "ads.example", "", "", false, "");
  RegexManager regex;
  RuleIndex index(storage);
  RuleMatcher matcher(index, request, regex);
  auto hit = matcher.CheckFirst(NetworkListId::kFilters, TagSet());
  // Stops the test here if there is no hit or no origin, because the lines below dereference both.
  ASSERT_TRUE(hit && hit->origin);
  EXPECT_EQ(hit->origin->raw_line, "||ads.example^");
  EXPECT_EQ(hit->origin->source_list, 0u);
  EXPECT_EQ(hit->origin->source_line, 1u);
  // The list holds one rule, so index 0 of the token rules must be the one that matched, and its
  // id must agree with the id computed from storage.
  EXPECT_EQ(hit->rule_id,
            storage->RuleId(
                storage->list(NetworkListId::kFilters).token_rules()->Get(0)));
}

// `rule` is only the host part of a rule, without anchor signs; `wildcard` stands for the flag
// PatternMatches takes from HOST_THEN_WILDCARD.
struct HostCase {
  const char* rule;
  const char* host;
  bool wildcard;
  bool expected;
};

class HostnameAnchorTest : public testing::TestWithParam<HostCase> {};

TEST_P(HostnameAnchorTest, OnLabelBoundaries) {
  const HostCase& c = GetParam();
  EXPECT_EQ(HostnameAnchorMatches(c.rule, c.host, c.wildcard), c.expected)
      << c.rule << " in " << c.host;
}

// "c.d" fits "c.d.e" because a dot follows at 3, but not "c.de", where an 'e' does. "c." ends in
// its own dot, so the 'd' after it is no obstacle. "a.b.c" is longer than "b.c" and is refused by
// size alone.
INSTANTIATE_TEST_SUITE_P(
    All,
    HostnameAnchorTest,
    testing::Values(HostCase{"c.d", "c.d", false, true},
                    HostCase{"c.d", "x.c.d", false, true},
                    HostCase{"c.d", "c.d.e", false, true},
                    HostCase{"c.d", "xc.d", false, false},
                    HostCase{"c.d", "c.de", false, false},
                    HostCase{"c.", "c.d", false, true},
                    HostCase{"c", "cd.e", true, true},
                    HostCase{"b.c", "a.b.c.d", false, true},
                    HostCase{"b.c", "a.xb.c.d", false, false},
                    // A later place on label boundaries counts too.
                    HostCase{"ads.com", "xads.com.ads.com", false, true},
                    HostCase{"ads.com", "xads.com.xads.com", false, false},
                    HostCase{"", "a.b", false, true},
                    HostCase{"a.b.c", "b.c", false, false}));

// The host gate may only turn down hosts that cannot hold the rule's host.
TEST(ByteTrigramBitsTest, EveryPartOfAHostFitsItsBits) {
  // A host with several labels and a hyphen, so the parts below begin and end both on and off
  // label boundaries.
  const std::string host = "static.cdn-assets.tracker.example.co.uk";
  const internal::TrigramBits bits = internal::ByteTrigramBits(host);
  for (size_t start = 0; start < host.size(); ++start) {
    // Length 0 is included: an empty part must need no bits, or rules without a host would be
    // turned down.
    for (size_t length = 0; start + length <= host.size(); ++length) {
      const std::string_view part =
          std::string_view(host).substr(start, length);
      // Whatever step a part's bits are taken with, they must stay within those of the whole host,
      // taken with the default step.
      for (size_t step : {1, 2, 5}) {
        // The same subset test as in Scan: a leftover bit would make the gate skip a rule whose
        // host does lie in the request host.
        EXPECT_EQ(internal::ByteTrigramBits(part, step) & ~bits, 0u)
            << part << " step " << step;
      }
    }
  }
  // The counterpart: bits that were all set would pass every check above yet filter nothing, so an
  // unrelated host must leave at least one bit over.
  EXPECT_NE(internal::ByteTrigramBits("doubleclick.net") &
                ~internal::ByteTrigramBits("a.example.org"),
            0u);
}

}  // namespace
}  // namespace adblock
