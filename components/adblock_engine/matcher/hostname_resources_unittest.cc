#include "components/adblock_engine/matcher/hostname_resources.h"

#include <string>
#include <vector>

#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/parser/tokens.h"
#include "components/adblock_engine/test/cosmetic_test_cache.h"
#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

using test::TestCosmeticCache;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

class HostnameResourcesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::InstallTestDomainServices(); }

  static HostnameSelection Select(const TestCosmeticCache& cache,
                                  std::string_view host) {
    return SelectHostnameRules(cache.table(), host, GetHostDomain(host));
  }
  static std::vector<std::string> Hidden(const TestCosmeticCache& cache,
                                         std::string_view host) {
    HostnameSelection s = Select(cache, host);
    return {s.hide.begin(), s.hide.end()};
  }
};

std::vector<uint64_t> Hashes(std::vector<std::string_view> texts) {
  std::vector<uint64_t> out;
  for (std::string_view text : texts)
    out.push_back(TokenHash(text));
  return out;
}

TEST_F(HostnameResourcesTest, EntityAndHostHashes) {
  struct Case {
    std::string_view host;
    HostDomainRange domain;
    std::vector<std::string_view> hashed;
  } const kCases[] = {
      // Entity "e", "w.e", then "s.t"; host hashes "e.s.t", "w.e.s.t".
      {"w.e.s.t", {2, 7}, {"e", "w.e", "s.t", "e.s.t", "w.e.s.t"}},
      {"a.b.e.t",
       {4, 7},
       {"b.e", "e", "a.b.e", "t", "b.e.t", "e.t", "a.b.e.t"}},
      // No registrable domain: every suffix after a dot, and the whole.
      {"a.b", {3, 3}, {"b", "a.b"}},
      {"localhost", {9, 9}, {"localhost"}},
      // A registrable domain without a dot has no entity.
      {"x.e", {2, 3}, {"e", "x.e"}},
      // Not a suffix: read only within its bounds.
      {"w.e.t.", {2, 5}, {"e", "w.e", "t", "e.t.", "w.e.t."}},
      {"", {0, 0}, {}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CosmeticHostHashes(c.host, c.domain), Hashes(c.hashed)) << c.host;
  }
  // A range past the host (a broken resolver) gives a wrong answer, not a
  // read out of bounds.
  EXPECT_FALSE(CosmeticHostHashes("e.t", {1, 40}).empty());
}

TEST_F(HostnameResourcesTest, RulesApplyToSubdomainsAndEntities) {
  TestCosmeticCache cache({
      "example.com##.host",
      "www.example.com##.www",
      "example.*##.entity",
      "co.uk##.suffix",
  });
  EXPECT_THAT(Hidden(cache, "example.com"), ElementsAre(".entity", ".host"));
  EXPECT_THAT(Hidden(cache, "a.b.example.com"),
              ElementsAre(".entity", ".host"));
  EXPECT_THAT(Hidden(cache, "www.example.com"),
              ElementsAre(".entity", ".host", ".www"));
  EXPECT_THAT(Hidden(cache, "w.example.co.uk"),
              ElementsAre(".entity", ".suffix"));
  EXPECT_THAT(Hidden(cache, "example.org"), ElementsAre(".entity"));
  EXPECT_THAT(Hidden(cache, "other.com"), IsEmpty());
  EXPECT_THAT(Hidden(cache, ""), IsEmpty());
  // The resolver's short range for a trailing-dot host: an answer, no crash.
  EXPECT_THAT(Hidden(cache, test::kNonSuffixHost), ElementsAre(".entity"));
}

TEST_F(HostnameResourcesTest, ExceptionsOfAnyLevelCancelRulesOfAnyLevel) {
  TestCosmeticCache cache({
      "example.com##.ad",
      "example.com##.ad",
      "www.example.com#@#.ad",
      "www.example.com#@#.only-excepted",
      "example.com##.p:has-text(x)",
      "www.example.com#@#.p:has-text(x)",
      "example.com##.q:has-text(y)",
  });
  HostnameSelection top = Select(cache, "example.com");
  EXPECT_THAT(top.hide, ElementsAre(".ad"));
  EXPECT_THAT(top.exceptions, IsEmpty());
  EXPECT_EQ(top.procedural.size(), 2u);

  HostnameSelection www = Select(cache, "www.example.com");
  EXPECT_THAT(www.hide, IsEmpty());
  EXPECT_THAT(www.exceptions, ElementsAre(".ad", ".only-excepted"));
  ASSERT_EQ(www.procedural.size(), 1u);
  EXPECT_NE(www.procedural[0].find(".q"), std::string_view::npos);
}

TEST_F(HostnameResourcesTest, ScriptletMasksJoinAndExceptionsRemove) {
  TestCosmeticCache cache({
      {"example.com##+js(set-x, a, 1)", 0x1},
      {"www.example.com##+js(set-x, a, 1)", 0x0},
      {"example.com##+js(set-y)", 0x4},
      {"example.com##+js(set-z)", 0x0},
      {"www.example.com#@#+js(set-z)", 0x0},
      {"clear.example.com#@#+js()", 0x0},
  });
  EXPECT_THAT(
      Select(cache, "www.example.com").scriptlets,
      UnorderedElementsAre(Pair("set-x, a, 1", 0x1), Pair("set-y", 0x4)));
  EXPECT_THAT(Select(cache, "example.com").scriptlets,
              UnorderedElementsAre(Pair("set-x, a, 1", 0x1), Pair("set-y", 0x4),
                                   Pair("set-z", 0x0)));
  // An empty exception removes every scriptlet, whichever level filed them.
  EXPECT_THAT(Select(cache, "clear.example.com").scriptlets, IsEmpty());
}

// "~A##+js(x)" and "~A##.r:remove()" have no generic form: filed as the cache
// files negated hosts, they would apply nowhere and their exception for A
// would cancel A's own rule of the same text. The rule parser refuses them.
TEST_F(HostnameResourcesTest, NegationOnlyActionsAndScriptletsCancelNothing) {
  TestCosmeticCache cache({
      "example.com##+js(set-x)",
      "~example.com##+js(set-x)",
      "example.com##.r:remove()",
      "~example.com##.r:remove()",
  });
  HostnameSelection page = Select(cache, "example.com");
  EXPECT_THAT(page.scriptlets, ElementsAre(Pair("set-x", 0)));
  EXPECT_EQ(page.procedural.size(), 1u);
  EXPECT_THAT(Select(cache, "other.org").scriptlets, IsEmpty());
  EXPECT_THAT(Select(cache, "other.org").procedural, IsEmpty());
}

}  // namespace
}  // namespace adblock::cosmetic
