// EasyList and EasyPrivacy from the shared data, built into one engine: the
// build must hold up under the sanitizers, every regex-kind rule must compile
// or fail as a value, and the statistics show how the rules were filed.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "components/adblock_engine/builder/engine_builder.h"
#include "components/adblock_engine/matcher/rule_matcher.h"
#include "components/adblock_engine/test/test_data.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

// Indexed by the same number that is cast to NetworkListId, so the order must follow that enum
// with one name per list; otherwise the statistics are printed under the wrong name.
constexpr const char* kListNames[] = {"csp",         "exceptions",  "important",
                                      "redirect",    "removeparam", "filters",
                                      "generichide", "tagged"};

// The storage is built once and shared by the tests, which only read it, as building two full
// lists for each test would be slow.
class RealListsEngineTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    adblock::test::InstallTestDomainServices();
    std::optional<std::string> easylist =
        test::ReadTestData("lists/easylist.txt");
    std::optional<std::string> easyprivacy =
        test::ReadTestData("lists/easyprivacy.txt");
    // Leaves storage_ null, which SetUp turns into a skip of each test.
    if (!easylist || !easyprivacy)
      return;
    FilterSet set;
    (void)set.AddFilterList(*easylist, 0);
    (void)set.AddFilterList(*easyprivacy, 0);
    // Optimizing is what fuses rules, and the bound on key 0 in the statistics test depends on it.
    storage_ = BuildRuleStorage(std::move(set), /*optimize=*/true);
  }
  // Frees the storage when the suite ends instead of leaving it to static destruction.
  static void TearDownTestSuite() { storage_.reset(); }
  // A skip here keeps the test body from running, so the bodies may dereference storage_
  // unchecked.
  void SetUp() override {
    if (!storage_)
      GTEST_SKIP() << "lists/easylist.txt or lists/easyprivacy.txt is absent "
                      "from TESSAL_TEST_DATA_DIR";
  }

  static std::shared_ptr<const RuleStorage> storage_;
};

std::shared_ptr<const RuleStorage> RealListsEngineTest::storage_;

TEST_F(RealListsEngineTest, BuildsAndReportsStatistics) {
  const RuleStorage& storage = *storage_;
  const auto* stats = storage.root().list_stats();
  // One entry for each list added. The results of AddFilterList are discarded in the setup, so
  // this is where a lost list would show.
  ASSERT_EQ(stats->size(), 2u);
  std::printf("storage: %zu bytes, %u domain hashes\n", storage.size(),
              storage.root().domain_hashes()->size());
  for (const fb::ListStats* s : *stats) {
    std::printf(
        "list \"%s\": %u network, %u cosmetic, %u without rule, %u "
        "skipped\n",
        s->title() ? s->title()->c_str() : "", s->network_rules(),
        s->cosmetic_rules(), s->lines_without_rule(), s->rules_skipped());
    EXPECT_GT(s->network_rules(), 40000u);
    EXPECT_EQ(s->rules_skipped(), 0u);
  }
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    const fb::NetworkFilterList& list =
        storage.list(static_cast<NetworkListId>(i));
    // A half-open range of positions in token_rules: begin 0 and end 5 would mean five rules, and
    // equal ends mean none.
    const FiledRange key0 = FiledUnder(*list.token_keys(), 0);
    uint32_t fused = 0;
    uint32_t fused_patterns = 0;
    for (uint32_t r = key0.begin; r < key0.end; ++r) {
      // Only a fused rule carries a pattern list; its size tells how many patterns now share one
      // entry.
      if (const auto* patterns = list.token_rules()->Get(r)->patterns()) {
        ++fused;
        fused_patterns += patterns->size();
      }
    }
    std::printf(
        "  %-11s token entries %6u, domain entries %6u, key 0: %4u "
        "rules (%u fused groups of %u patterns)\n",
        kListNames[i], list.token_keys()->size(), list.domain_keys()->size(),
        key0.end - key0.begin, fused, fused_patterns);
  }
  // Key 0 of the blocking list is what every request tests: fusing must
  // have kept it small.
  const auto& filters = storage.list(NetworkListId::kFilters);
  const FiledRange key0 = FiledUnder(*filters.token_keys(), 0);
  EXPECT_LT(key0.end - key0.begin, 300u);
}

// Runs each wildcard or full-regex rule against one fixed request. Whether it matches does not
// matter; the call is made so that the regex gets compiled, and the outcome is read from the cache
// afterwards.
TEST_F(RealListsEngineTest, EveryRegexRuleCompilesOrFailsAsAValue) {
  const RuleStorage& storage = *storage_;
  NetworkRequest request = NetworkRequest::New(
      "https://www.example.com/path/ads/banner.js?x=1", "www.example.com",
      "news.example.org", "script", true, "");
  RegexManager regex;
  size_t regex_rules = 0;
  for (size_t i = 0; i < kNetworkListCount; ++i) {
    const fb::NetworkFilterList& list =
        storage.list(static_cast<NetworkListId>(i));
    // A rule may be filed by token or by domain, so both tables are walked to reach them all.
    for (const auto* rules : {list.token_rules(), list.domain_rules()}) {
      for (const fb::StoredRule* rule : *rules) {
        const uint32_t mask = rule->mask();
        if (!(mask & (NetworkFilterMask::HAS_WILDCARD |
                      NetworkFilterMask::FULL_REGEX)))
          continue;
        ++regex_rules;
        // A rule holds either a single pattern or, when fused, a list; a null pattern selects the
        // list.
        const PatternSource patterns =
            rule->pattern() ? PatternSource::One(rule->pattern()->string_view())
                            : PatternSource::Many(rule->patterns());
        (void)regex.Matches(mask, patterns, storage.RuleId(rule), request, 0);
      }
    }
  }
  size_t errors = 0;
  // The cache lists a regex that failed to compile with the text "ERROR"; each such entry adds 1
  // to the sum.
  for (const RegexCacheEntryInfo& entry : regex.Entries())
    errors += entry.regex == "ERROR";
  std::printf(
      "regex-kind entries %zu, distinct rules %zu, compile errors %zu\n",
      regex_rules, regex.Entries().size(), errors);
  // Shows that the loop really filled the cache; with few entries the limit on errors would pass
  // without proving anything.
  EXPECT_GT(regex.Entries().size(), 500u);
  EXPECT_LT(errors, 20u);
}

TEST_F(RealListsEngineTest, KnownRequestsFindTheirLists) {
  struct Case {
    const char* url;
    const char* host;
    const char* source;
    const char* type;
    NetworkListId list;
    bool expected;
  };
  const Case cases[] = {
      {"https://www.google-analytics.com/analytics.js",
       "www.google-analytics.com", "news.example.org", "script",
       NetworkListId::kFilters, true},
      {"https://securepubads.g.doubleclick.net/tag/js/gpt.js",
       "securepubads.g.doubleclick.net", "news.example.org", "script",
       NetworkListId::kFilters, true},
      {"https://news.example.org/static/app.js", "news.example.org",
       "news.example.org", "script", NetworkListId::kFilters, false},
  };
  // Shares ownership of the suite's storage and serves all cases.
  const RuleIndex index(storage_);
  for (const Case& c : cases) {
    // Third-party is taken here as "host differs from source", which is enough for these cases:
    // the first two differ, the third is the same host. The string_view makes it compare texts,
    // not pointers.
    NetworkRequest request =
        NetworkRequest::New(c.url, c.host, c.source, c.type,
                            std::string_view(c.host) != c.source, "");
    RegexManager regex;
    RuleMatcher matcher(index, request, regex);
    // An empty tag set, so the expected hits must come from untagged rules.
    EXPECT_EQ(matcher.CheckFirst(c.list, TagSet()).has_value(), c.expected)
        << c.url;
  }
}

}  // namespace
}  // namespace adblock
