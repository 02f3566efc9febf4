// The engine's regex housekeeping and tags, over lists built for real.

#include <gtest/gtest.h>

#include "components/adblock_engine/engine/rule_engine.h"
#include "components/adblock_engine/matcher/rule_matcher.h"

namespace adblock {
namespace {

// Shared by the whole process, so SetUp puts it back to 500 s before each test; the tests then
// move time by changing it.
TimeValue g_now{500, 0};
TimeValue FakeClock() {
  return g_now;
}

class RuleEngineRegexTest : public testing::Test {
 protected:
  void SetUp() override { g_now = {500, 0}; }

  static RuleEngine Build(std::string_view list) {
    FilterSet set;
    (void)set.AddFilterList(list, 0);
    return RuleEngine::FromFilterSetForTesting(std::move(set), &FakeClock);
  }

  // One list check of the filters list, as a query makes it.
  static bool Blocks(RuleEngine& engine, std::string_view url) {
    NetworkRequest request =
        NetworkRequest::New(url, "a.example", "", "script", false, "");
    // Held to the end of the function, so it covers the sweep as well as the match.
    RegexCacheGuard::Borrow borrow(&engine.regex_cache_guard());
    engine.regex_manager().CleanupUnused();
    RuleMatcher matcher(engine.rule_index(), request, engine.regex_manager());
    return matcher.CheckFirst(NetworkListId::kFilters, TagSet()).has_value();
  }
};

TEST_F(RuleEngineRegexTest, CompiledOnFirstUseDroppedBySweepCompiledAgain) {
  RuleEngine engine = Build("/ads/*.js^\n");
  // An entry appears only once a match has needed its regex; building the engine compiles nothing.
  RegexDebugInfo info = engine.GetRegexDebugInfo();
  EXPECT_TRUE(info.entries.empty());
  EXPECT_EQ(info.compiled_regex_count, 0u);

  EXPECT_TRUE(Blocks(engine, "https://a.example/ads/x.js"));
  info = engine.GetRegexDebugInfo();
  ASSERT_EQ(info.entries.size(), 1u);
  EXPECT_EQ(info.entries[0].usage_count, 1u);
  EXPECT_EQ(info.compiled_regex_count, 1u);
  // "*" turns into ".*", the dot is escaped, and "^" becomes a separator class or the end of the
  // text. The URL ends right after ".js", so here the "$" branch matches.
  EXPECT_EQ(info.entries[0].regex, R"(/ads/.*\.js(?:[^\w\d\._%-]|$))");
  EXPECT_EQ(info.entries[0].unused_sec, 0u);
  const uint64_t id = info.entries[0].id;

  // A zero discard time drops every form at the next sweep.
  engine.SetRegexDiscardPolicy({{1, 0}, {0, 0}});
  g_now.secs += 1;
  info = engine.GetRegexDebugInfo();
  ASSERT_EQ(info.entries.size(), 1u);
  // The entry outlives its compiled form: the usage count and the id stay, and only the regex
  // goes.
  EXPECT_FALSE(info.entries[0].regex);
  EXPECT_EQ(info.entries[0].usage_count, 1u);
  EXPECT_EQ(info.entries[0].unused_sec, 1u);

  EXPECT_TRUE(Blocks(engine, "https://a.example/ads/y.js"));
  info = engine.GetRegexDebugInfo();
  EXPECT_TRUE(info.entries[0].regex);
  EXPECT_EQ(info.entries[0].usage_count, 2u);
  // Counts compilations, not live forms: one entry compiled twice gives 2.
  EXPECT_EQ(info.compiled_regex_count, 2u);

  engine.DiscardRegex(id);
  EXPECT_FALSE(engine.GetRegexDebugInfo().entries[0].regex);
  engine.DiscardRegex(id + 1);  // unknown id: nothing changes
  EXPECT_EQ(engine.GetRegexDebugInfo().entries.size(), 1u);
}

TEST_F(RuleEngineRegexTest, NewPolicyTakesEffectAfterTheSweepItRuns) {
  RuleEngine engine = Build("/ads/*.js^\n");
  EXPECT_TRUE(Blocks(engine, "https://a.example/ads/x.js"));
  g_now.secs += 40;
  // The sweep run by the call uses the old 180 s discard time.
  engine.SetRegexDiscardPolicy({{30, 0}, {10, 0}});
  // At 40 s unused the form is past the new 10 s limit, yet it is still there right after the
  // call.
  EXPECT_TRUE(engine.GetRegexDebugInfo().entries[0].regex);
  g_now.secs += 30;
  // Only the clock has moved since the last read, by the 30 s of the policy's first value, so the
  // read itself finds the form, now 70 s unused, due for dropping.
  EXPECT_FALSE(engine.GetRegexDebugInfo().entries[0].regex);
}

TEST_F(RuleEngineRegexTest, FusedSetWithRejectedMemberStillMatches) {
  // The lookahead pattern is rejected and the other two share one entry. Had it been accepted,
  // "/ads" would match, since its "ad" is followed by "s".
  RuleEngine engine = Build("/ad(?=s)/\n/track[0-9]+x/\n/pixel[a-c]/\n");
  EXPECT_TRUE(Blocks(engine, "https://a.example/track42x"));
  EXPECT_TRUE(Blocks(engine, "https://a.example/pixelb"));
  EXPECT_FALSE(Blocks(engine, "https://a.example/ads"));
  RegexDebugInfo info = engine.GetRegexDebugInfo();
  ASSERT_EQ(info.entries.size(), 1u);
  EXPECT_EQ(info.entries[0].regex, "track[0-9]+x | pixel[a-c]");
}

TEST_F(RuleEngineRegexTest, TagsAreASetOfExactTexts) {
  RuleEngine engine = Build("");
  const std::string_view a[] = {"a", "a"};
  const std::string_view b[] = {"b"};
  engine.EnableTags(a);
  engine.EnableTags(b);
  engine.EnableTags({});
  // Calls add up, the repeated "a" counts once and the empty call changes nothing, which leaves 2
  // tags.
  EXPECT_EQ(engine.enabled_tags().size(), 2u);
  engine.DisableTags(a);
  EXPECT_FALSE(engine.enabled_tags().Contains("a"));
  EXPECT_TRUE(engine.enabled_tags().Contains("b"));
  const std::string_view never[] = {"never"};
  engine.DisableTags(never);
  EXPECT_EQ(engine.enabled_tags().size(), 1u);
  // A rebuilt engine starts with none.
  EXPECT_TRUE(Build("").enabled_tags().empty());
}

}  // namespace
}  // namespace adblock
