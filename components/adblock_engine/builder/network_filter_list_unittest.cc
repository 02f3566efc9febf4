/*
 * Builds small filter lists in memory and reads the finished buffer back to check where rules went
 * and what was stored. Apart from one test that writes single rules directly and one that calls
 * BuildRuleStorage with a small budget, the tests go through BuildStorage. They look at a list
 * through Entries, whose last argument picks the domain map (true) or the token map (false), or at
 * the stored tables themselves. Two parameterised suites cover badfilter and the choice of list.
 */
#include "components/adblock_engine/builder/network_filter_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "components/adblock_engine/test/rule_storage_test_util.h"

namespace adblock {
namespace {

using test::BuildStorage;
using test::Entries;
using test::Key;
using test::StoredEntry;

std::vector<std::string> Patterns(const std::vector<StoredEntry>& entries) {
  std::vector<std::string> out;
  for (const StoredEntry& e : entries)
    out.push_back(e.pattern);
  return out;
}

// An empty build must still have its full shape, with eight list tables whose vectors are empty
// rather than null, because readers go straight to a list by its id.
TEST(NetworkFilterListTest, EmptySetHasEightEmptyLists) {
  auto storage = BuildStorage({});
  ASSERT_EQ(storage->root().lists()->size(), kNetworkListCount);
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    const auto& list = storage->list(static_cast<NetworkListId>(i));
    EXPECT_TRUE(NetworkFilterListIsEmpty(list));
    EXPECT_EQ(list.token_rules()->size(), 0u);
    EXPECT_EQ(list.domain_rules()->size(), 0u);
  }
  EXPECT_EQ(storage->root().list_stats()->size(), 0u);
  EXPECT_FALSE(storage->debug());
  // FlatBuffers reads 64-bit values such as the domain hashes in place, so the buffer has to start
  // on an 8-byte boundary.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(storage->data()) % 8, 0u);
}

// The first rule can only go under "tracker", which raises that token's count. The second has
// "tracker" and "pixel" to choose from and takes the less used "pixel".
TEST(NetworkFilterListTest, FilesUnderLeastUsedToken) {
  auto storage = BuildStorage({"/tracker/a\n/tracker/pixel/a\n"});
  const auto entries = Entries(*storage, NetworkListId::kFilters, false);
  ASSERT_EQ(entries.size(), 2u);
  // Sorted by key: compare as a set of (key, pattern).
  std::vector<std::pair<uint32_t, std::string>> got;
  for (const StoredEntry& e : entries)
    got.emplace_back(e.key, e.pattern);
  // Keys are hashes, so which of the two comes first in the list is not something to rely on.
  std::sort(got.begin(), got.end());
  std::vector<std::pair<uint32_t, std::string>> want = {
      {Key("tracker"), "/tracker/a"}, {Key("pixel"), "/tracker/pixel/a"}};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

// Both rules share a key, so their order shows that the sort by key is stable.
TEST(NetworkFilterListTest, EqualKeysKeepFilingOrder) {
  // "tracker" is the only candidate of both rules.
  auto storage = BuildStorage({"/tracker/a$image\n/tracker/b$image\n"});
  const auto entries = Entries(*storage, NetworkListId::kFilters, false);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, entries[1].key);
  EXPECT_EQ(Patterns(entries),
            (std::vector<std::string>{"/tracker/a", "/tracker/b"}));
}

struct BadfilterCase {
  const char* name;
  const char* list;
  const char* survivor;  // the one rule left in the filters list, or ""
};

class BadfilterTest : public testing::TestWithParam<BadfilterCase> {};

// Both maps of all the lists are searched, so a copy left behind in the redirect list would show
// up as an extra pattern.
TEST_P(BadfilterTest, RemovesTwin) {
  auto storage = BuildStorage({GetParam().list});
  std::vector<std::string> left;
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    for (bool domain : {false, true}) {
      for (const auto& e :
           Entries(*storage, static_cast<NetworkListId>(i), domain))
        left.push_back(e.pattern);
    }
  }
  if (*GetParam().survivor)
    EXPECT_EQ(left, std::vector<std::string>{GetParam().survivor});
  else
    EXPECT_TRUE(left.empty());
}

// "After" and "Before" agree because the hashes are applied only when a list is finished.
// "Tokenless" takes the other path, where the rule is held back and dropped by the optimiser.
// "TagIgnored" shows that the content hash leaves the tag out, and "OtherOptionsStay" that it
// covers the request type. "RedirectAndCopy" has two filings to remove.
INSTANTIATE_TEST_SUITE_P(
    All,
    BadfilterTest,
    testing::Values(
        BadfilterCase{"After", "/banner/ad.\n/banner/ad.$badfilter\n", ""},
        BadfilterCase{"Before", "/banner/ad.$badfilter\n/banner/ad.\n", ""},
        BadfilterCase{"Tokenless", "/bann\n/bann$badfilter\n", ""},
        BadfilterCase{"TagIgnored",
                      "/banner/ad.$tag=x\n/banner/ad.$badfilter\n", ""},
        BadfilterCase{"RedirectAndCopy",
                      "/banner/ad.$redirect=noop.js\n"
                      "/banner/ad.$redirect=noop.js,badfilter\n",
                      ""},
        BadfilterCase{"DomainRule",
                      "/banner/ad.$domain=a.example|b.example\n"
                      "/banner/ad.$domain=a.example|b.example,badfilter\n",
                      ""},
        BadfilterCase{"OtherOptionsStay",
                      "/banner/ad.$script\n/banner/ad.$badfilter\n",
                      "/banner/ad."},
        BadfilterCase{"NoTwin", "/x/banner$badfilter\n/banner/ad.\n",
                      "/banner/ad."}),
    [](const auto& info) { return std::string(info.param.name); });

// Both rules have the same mask and no token, so they are held back and come out as one rule under
// key 0. Debug is on because the joined raw text exists only when the members kept theirs.
TEST(NetworkFilterListTest, FusesTokenlessRulesWithEqualOptions) {
  auto storage = BuildStorage({"/banner\n/popup\n"}, /*debug=*/true);
  const auto entries = Entries(*storage, NetworkListId::kFilters, false);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, 0u);
  EXPECT_EQ(entries[0].pattern, "/banner,/popup");
  const auto* rule =
      storage->list(NetworkListId::kFilters).token_rules()->Get(0);
  ASSERT_TRUE(rule->raw_line());
  EXPECT_EQ(rule->raw_line()->str(), "/banner <+> /popup");
  // Rules that went through the optimiser record no source.
  EXPECT_EQ(rule->source_list(), kNoSource);
  EXPECT_EQ(rule->source_line(), kNoSource);
}

TEST(NetworkFilterListTest, FusingRespectsOptionsAndKinds) {
  // Different masks, a regex, a tagged, a host-anchored and a removeparam
  // rule: nothing fuses with anything else.
  auto storage =
      BuildStorage({"/banner\n/popup$script\n/x.*y/\n/adv$tag=t\n||ad.example\n"
                    "$removeparam=a1\n$removeparam=b2\n"},
                   false);
  const auto filters = Entries(*storage, NetworkListId::kFilters, false);
  // Entries shows the patterns of a fused rule joined by commas, so a comma here would mean that
  // two rules were fused.
  for (const auto& e : filters)
    EXPECT_EQ(e.pattern.find(','), std::string::npos) << e.pattern;
  EXPECT_EQ(Entries(*storage, NetworkListId::kTagged, false).size(), 1u);
  // These two stay apart because the removeparam list is built with optimising off.
  EXPECT_EQ(Entries(*storage, NetworkListId::kRemoveparam, false).size(), 2u);
}

// The first rule has no pattern and matches any URL. If the fused rule kept "/bann" from the
// second, it would match less than its members did together, so it must store no pattern at all.
TEST(NetworkFilterListTest, FusedMemberWithoutPatternMatchesEverything) {
  auto storage =
      BuildStorage({"$image,third-party\n/bann$image,third-party\n"});
  const auto entries = Entries(*storage, NetworkListId::kFilters, false);
  ASSERT_EQ(entries.size(), 1u);
  const auto* rule =
      storage->list(NetworkListId::kFilters).token_rules()->Get(0);
  EXPECT_FALSE(rule->pattern());
  EXPECT_FALSE(rule->patterns());
}

// With optimising off nothing is held back, and the same two rules that fuse above stay two
// entries.
TEST(NetworkFilterListTest, OptimisationOffStoresRulesOneByOne) {
  auto storage = BuildStorage({"/banner\n/popup\n"}, false, /*optimize=*/false);
  EXPECT_EQ(Entries(*storage, NetworkListId::kFilters, false).size(), 2u);
}

// The repeated a.example must count once throughout: two entries, two indexes in the rule and two
// hashes in the domain table. The equal ids show that both entries lead to the same stored rule.
TEST(NetworkFilterListTest, DomainRuleHasOneTableUnderEachDomain) {
  auto storage =
      BuildStorage({"$script,domain=a.example|b.example|a.example\n"});
  const auto entries = Entries(*storage, NetworkListId::kFilters, true);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].id, entries[1].id);
  const auto* rule =
      storage->list(NetworkListId::kFilters).domain_rules()->Get(0);
  ASSERT_TRUE(rule->domains_included());
  EXPECT_EQ(rule->domains_included()->size(), 2u);
  EXPECT_EQ(storage->root().domain_hashes()->size(), 2u);
  for (uint64_t hash : {TokenHash("a.example"), TokenHash("b.example")})
    EXPECT_TRUE(storage->DomainIndex(hash));
}

// Tries the default mask and the same mask with its lowest bit cleared. Both must read back
// correctly, but only the second may take room in the table, since FlatBuffers leaves out a scalar
// equal to its schema default.
TEST(NetworkFilterListTest, DefaultMaskIsNotStored) {
  for (uint32_t mask : {kDefaultStoredMask, kDefaultStoredMask & ~1u}) {
    NetworkFilter rule;
    rule.mask = mask;
    StorageWriter writer;
    writer.fbb().Finish(WriteStoredRule(rule, kNoSource, kNoSource, writer));
    const auto* table =
        flatbuffers::GetRoot<fb::StoredRule>(writer.fbb().GetBufferPointer());
    EXPECT_EQ(table->mask(), mask);
    // The accessor cannot tell a stored default from a missing field, so the test asks the table
    // itself. The cast is needed because generated classes inherit from Table privately.
    EXPECT_EQ(reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(
                  fb::StoredRule::VT_MASK),
              mask != kDefaultStoredMask);
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(
        fb::StoredRule::VT_SOURCE_LIST));
  }
}

// `lists` must be in ascending id order, because the test collects the non-empty lists that way.
struct RouteCase {
  const char* line;
  std::vector<NetworkListId> lists;
};

class RoutingTest : public testing::TestWithParam<RouteCase> {};

TEST_P(RoutingTest, GoesToItsLists) {
  auto storage = BuildStorage({GetParam().line});
  std::vector<NetworkListId> found;
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    const auto id = static_cast<NetworkListId>(i);
    if (!NetworkFilterListIsEmpty(storage->list(id)))
      found.push_back(id);
  }
  EXPECT_EQ(found, GetParam().lists) << GetParam().line;
}

using L = NetworkListId;
// Several cases pin the order of the tests in ListFor: csp wins over exception, exception over
// important, and redirect over tag. A blocking redirect is filed twice and a redirect-rule once. A
// rule with a `to` condition is stored nowhere.
INSTANTIATE_TEST_SUITE_P(
    All,
    RoutingTest,
    testing::Values(
        RouteCase{"@@||a.example^$csp=script-src 'none'", {L::kCsp}},
        RouteCase{"@@||a.example^$important", {L::kExceptions}},
        RouteCase{"||a.example^$important", {L::kImportant}},
        RouteCase{"||a.example^$redirect-rule=noop.js", {L::kRedirect}},
        RouteCase{"||a.example^$redirect=noop.js", {L::kRedirect, L::kFilters}},
        RouteCase{"||a.example^$redirect=noop.js,tag=t",
                  {L::kRedirect, L::kFilters}},
        RouteCase{"||a.example^$tag=t", {L::kTagged}},
        RouteCase{"$removeparam=utm_source", {L::kRemoveparam}},
        RouteCase{"@@||a.example^$generichide", {L::kGenerichide}},
        RouteCase{"||a.example^$to=b.example", {}},
        RouteCase{"||a.example^", {L::kFilters}}));

TEST(NetworkFilterListTest, DebugBuildRecordsOriginsAndStatistics) {
  auto storage = BuildStorage(
      {"! Title: First\n||a.example^\nnot a [valid rule$$\n##.ad\n",
       "! Title: First\n||a.example^\nnot a [valid rule$$\n##.ad\n"},
      /*debug=*/true);
  EXPECT_TRUE(storage->debug());
  const auto& list = storage->list(NetworkListId::kFilters);
  ASSERT_EQ(list.token_rules()->size(), 2u);
  const auto* first = list.token_rules()->Get(0);
  EXPECT_EQ(first->source_list(), 0u);
  EXPECT_EQ(first->source_line(), 1u);
  EXPECT_EQ(first->raw_line()->str(), "||a.example^");
  EXPECT_EQ(list.token_rules()->Get(1)->source_list(), 1u);

  const auto* stats = storage->root().list_stats();
  ASSERT_EQ(stats->size(), 2u);
  for (const fb::ListStats* s : *stats) {
    EXPECT_EQ(s->title()->str(), "First");
    EXPECT_EQ(s->network_rules(), stats->Get(0)->network_rules());
    EXPECT_EQ(s->cosmetic_rules(), 1u);
    // Four lines less the cosmetic one leave three. The title counts as a line without a rule, and
    // the sum holds whether or not the malformed line parses as a network rule.
    EXPECT_EQ(s->network_rules() + s->lines_without_rule(), 3u);
    ASSERT_TRUE(s->unparsed_lines());
    EXPECT_EQ(s->unparsed_lines()->size(), s->lines_without_rule());
  }
}

// Even the shortest pattern here, at 12 bytes, is charged 160 + 8 + 20 = 188, so at most 106 of
// the 200 rules fit into 20,000 bytes. Refused rules still count as network rules.
TEST(NetworkFilterListTest, RulesPastTheBudgetAreSkippedAndCounted) {
  std::string text;
  for (int i = 0; i < 200; ++i)
    text += "/banner" + std::to_string(i) + "/ad.\n";
  FilterSet set;
  (void)set.AddFilterList(text, 0);
  auto storage = BuildRuleStorage(std::move(set), true, /*budget=*/20000);
  const fb::ListStats* stats = storage->root().list_stats()->Get(0);
  const uint32_t stored =
      storage->list(NetworkListId::kFilters).token_rules()->size();
  EXPECT_GT(stored, 0u);
  EXPECT_LT(stored, 200u);
  EXPECT_EQ(stats->network_rules(), 200u);
  EXPECT_EQ(stats->rules_skipped(), 200u - stored);
  // The budget covers estimates for rules, while the root table, list tables and statistics come
  // on top, hence the extra 4096 bytes.
  EXPECT_LT(storage->size(), 20000u + 4096u);
}

}  // namespace
}  // namespace adblock
