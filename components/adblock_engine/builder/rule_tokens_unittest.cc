#include "components/adblock_engine/builder/rule_tokens.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "components/adblock_engine/test/rule_storage_test_util.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

using test::TokenHashes;

class CollectRuleTokensTest : public testing::Test {
 protected:
  void SetUp() override { adblock::test::InstallTestDomainServices(); }

  NetworkFilter Rule(std::string_view line) {
    lines_.emplace_back(line);
    auto parsed = NetworkFilter::Parse(lines_.back(), false);
    EXPECT_TRUE(parsed.has_value()) << line;
    return std::move(parsed).value();
  }
  std::vector<uint64_t> Collect(const NetworkFilter& rule,
                                TokenPlacement expected) {
    TokenBuffer buffer;
    EXPECT_EQ(CollectRuleTokens(rule, &buffer), expected);
    return std::vector<uint64_t>(buffer.begin(), buffer.end());
  }

  std::list<std::string> lines_;
};

TEST_F(CollectRuleTokensTest, PatternHostAndScheme) {
  EXPECT_EQ(Collect(Rule("banner.js"), TokenPlacement::kBestToken),
            TokenHashes({"banner"}));
  EXPECT_EQ(Collect(Rule("banner.js|"), TokenPlacement::kBestToken),
            TokenHashes({"js"}));
  EXPECT_EQ(Collect(Rule("||aa.bb.example/ad/x"), TokenPlacement::kBestToken),
            TokenHashes({"ad", "aa", "bb", "example"}));
  // A host ended by "*" offers no token from its last label.
  EXPECT_EQ(Collect(Rule("||one.two.three*/x"), TokenPlacement::kBestToken),
            TokenHashes({"one", "two"}));
  EXPECT_EQ(Collect(Rule("||one.two.three/x"), TokenPlacement::kBestToken),
            TokenHashes({"one", "two", "three"}));
  EXPECT_EQ(
      Collect(Rule("|https://a.example/ad.js"), TokenPlacement::kBestToken),
      TokenHashes({"https", "example", "ad"}));
  // One scheme only: that scheme's name is one more candidate.
  NetworkFilter https_only;
  https_only.filter.value = TextRef::Borrow("/banner/");
  https_only.mask =
      NetworkFilterMask::SCHEME_HTTPS | NetworkFilterMask::LEFT_ANCHOR;
  EXPECT_EQ(Collect(https_only, TokenPlacement::kBestToken),
            TokenHashes({"banner", "https"}));
  // Regex patterns offer nothing; removeparam falls back to its value.
  EXPECT_EQ(Collect(Rule("/banner/"), TokenPlacement::kNoToken),
            std::vector<uint64_t>());
  EXPECT_EQ(
      Collect(Rule("$removeparam=UTM_source"), TokenPlacement::kBestToken),
      TokenHashes({"utm", "source"}));
}

TEST_F(CollectRuleTokensTest, Domains) {
  // One included domain and nothing excluded: filed under that domain alone.
  EXPECT_EQ(
      Collect(Rule("/ad/$domain=a.example"), TokenPlacement::kDomainTokens),
      TokenHashes({"a.example"}));
  // A pattern token wins over one included and one excluded domain.
  EXPECT_EQ(Collect(Rule("/ad/x$domain=a.example|~b.example"),
                    TokenPlacement::kBestToken),
            TokenHashes({"ad"}));
  const NetworkFilter two = Rule("$script,domain=a.example|b.example");
  EXPECT_EQ(Collect(two, TokenPlacement::kDomainTokens), two.domains_included);
  std::string many = "$script,domain=d0.example";
  for (int i = 1; i < 257; ++i)
    many += "|d" + std::to_string(i) + ".example";
  EXPECT_EQ(Collect(Rule(many), TokenPlacement::kNoToken),
            std::vector<uint64_t>());
}

TEST(TokenFrequencyTableTest, PrefersUnusedThenLeastUsedTokens) {
  TokenFrequencyTable table = TokenFrequencyTable::WithCommonTokens();
  TokenBuffer candidates;
  auto choose = [&](std::vector<std::string_view> words) {
    candidates.clear();
    for (std::string_view w : words)
      candidates.push_back(TokenHash(w));
    return table.ChooseToken(candidates);
  };
  // Tier 2 beats tier 1; equal tier-1 counts keep the earlier token.
  EXPECT_EQ(choose({"https", "ads"}), TokenHash("ads"));
  EXPECT_EQ(choose({"www", "https"}), TokenHash("www"));
  // A token never used in this list is chosen at once, even when second.
  table.CountUse(static_cast<uint32_t>(TokenHash("tracker")));
  EXPECT_EQ(choose({"tracker", "pixel"}), TokenHash("pixel"));
  table.CountUse(static_cast<uint32_t>(TokenHash("pixel")));
  table.CountUse(static_cast<uint32_t>(TokenHash("pixel")));
  EXPECT_EQ(choose({"pixel", "tracker"}), TokenHash("tracker"));
  // Zero is never chosen.
  candidates.clear();
  candidates.push_back(0);
  EXPECT_EQ(table.ChooseToken(candidates), 0u);
  EXPECT_EQ(*table.Find(static_cast<uint32_t>(TokenHash("pixel"))), 2u);
  EXPECT_EQ(*table.Find(static_cast<uint32_t>(TokenHash("com"))),
            kCommonTokenTier1Count);
  EXPECT_EQ(std::size(kCommonTokensTier1) + std::size(kCommonTokensTier2), 40u);
}

}  // namespace
}  // namespace adblock
