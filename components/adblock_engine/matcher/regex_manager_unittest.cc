/*
 * Exercises the regex cache under a hand-driven clock. Tests move g_now and then call
 * CleanupUnused, directly or through Use, because the manager takes up a new time only there.
 * Entry reads back a fresh snapshot to show which compiled forms survived, while
 * compiled_regex_count tells a reuse from a recompile.
 */
#include "components/adblock_engine/matcher/regex_manager.h"

#include <gtest/gtest.h>

#include "components/adblock_engine/matcher/network_request.h"
#include "components/adblock_engine/parser/network_filter.h"

namespace adblock {
namespace {

namespace m = NetworkFilterMask;

TimeValue g_now{1000, 0};
TimeValue FakeClock() {
  return g_now;
}

class RegexManagerTest : public testing::Test {
 protected:
  // Every operation reads the clock through CleanupUnused first.
  bool Use(uint64_t id,
           std::string_view pattern = "/ads/*.js^",
           uint32_t mask = m::HAS_WILDCARD) {
    manager_.CleanupUnused();
    NetworkRequest request = NetworkRequest::New(
        "https://x.example/ads/a.js", "x.example", "", "script", false, "");
    return manager_.Matches(mask, PatternSource::One(pattern), id, request, 0);
  }
  // The pointer refers into entries_, so the next call invalidates it; null means the id has no
  // entry.
  const RegexCacheEntryInfo* Entry(uint64_t id) {
    entries_ = manager_.Entries();
    for (const auto& e : entries_)
      if (e.id == id)
        return &e;
    return nullptr;
  }

  // Set before the manager reads it at construction.
  bool clock_reset_ = (g_now = {1000, 0}, true);
  RegexManager manager_{&FakeClock};
  std::vector<RegexCacheEntryInfo> entries_;
};

TEST_F(RegexManagerTest, CompilesOnFirstUseAndCountsUses) {
  EXPECT_TRUE(Use(8));
  ASSERT_TRUE(Entry(8));
  EXPECT_EQ(Entry(8)->usage_count, 1u);
  EXPECT_EQ(manager_.compiled_regex_count(), 1u);
  EXPECT_TRUE(Use(8));
  EXPECT_EQ(Entry(8)->usage_count, 2u);
  EXPECT_EQ(manager_.compiled_regex_count(), 1u);
  // The star becomes ".*", the dot is escaped, and the last caret also accepts the end of the URL.
  EXPECT_EQ(*Entry(8)->regex, R"(/ads/.*\.js(?:[^\w\d\._%-]|$))");
}

TEST_F(RegexManagerTest, PlainRulesNeverReachTheCache) {
  NetworkRequest request =
      NetworkRequest::New("https://x.example/", "x.example", "", "", false, "");
  // The pattern is absent from the URL, yet a mask of 0 returns true before the pattern is looked
  // at.
  EXPECT_TRUE(manager_.Matches(0, PatternSource::One("zzz"), 1, request, 0));
  EXPECT_TRUE(manager_.Entries().empty());
}

TEST_F(RegexManagerTest, SweepDropsOnlyIdleForms) {
  Use(1);
  g_now.secs += 1;
  // Only 1 s after construction, short of the default 30 s interval, so this use does not sweep.
  Use(2);
  // 180 s after the first use, 179 s after the second.
  g_now.secs += 179;
  manager_.CleanupUnused();
  EXPECT_FALSE(Entry(1)->regex);
  EXPECT_EQ(Entry(1)->usage_count, 1u);
  EXPECT_TRUE(Entry(2)->regex);
  // A dropped form is compiled again on its next use, and counted again.
  Use(1);
  EXPECT_TRUE(Entry(1)->regex);
  EXPECT_EQ(Entry(1)->usage_count, 2u);
  EXPECT_EQ(manager_.compiled_regex_count(), 3u);
}

TEST_F(RegexManagerTest, SweepWaitsForTheInterval) {
  Use(1);
  // With a zero discard time every compiled form counts as idle, so the interval alone decides.
  manager_.set_policy({{30, 0}, {0, 0}});
  g_now.secs += 29;
  manager_.CleanupUnused();
  EXPECT_TRUE(Entry(1)->regex);
  g_now.secs += 1;
  manager_.CleanupUnused();
  EXPECT_FALSE(Entry(1)->regex);
}

TEST_F(RegexManagerTest, ZeroIntervalKeepsEverything) {
  manager_.set_policy({{0, 0}, {0, 0}});
  Use(1);
  g_now.secs += 100000;
  manager_.CleanupUnused();
  EXPECT_TRUE(Entry(1)->regex);
}

TEST_F(RegexManagerTest, ClockGoingBackDropsNothing) {
  Use(1);
  g_now = {10, 0};
  // Elapsed from 1000 to 10 is zero, under the interval, so no sweep starts.
  manager_.CleanupUnused();
  EXPECT_TRUE(Entry(1)->regex);
}

TEST_F(RegexManagerTest, ErrorIsKeptAndNotRecompiled) {
  // Without its slashes the expression is a lone parenthesis, which fails to compile; the error
  // form is cached like any other.
  EXPECT_FALSE(Use(5, "/(/", m::FULL_REGEX));
  EXPECT_FALSE(Use(5, "/(/", m::FULL_REGEX));
  EXPECT_EQ(manager_.compiled_regex_count(), 1u);
  EXPECT_EQ(*Entry(5)->regex, "ERROR");
  manager_.DropCompiledRegex(5);
  EXPECT_FALSE(Entry(5)->regex);
  manager_.DropCompiledRegex(12345);  // unknown: nothing happens
  EXPECT_EQ(manager_.Entries().size(), 1u);
}

TEST_F(RegexManagerTest, StartOffsetIsClamped) {
  NetworkRequest request = NetworkRequest::New(
      "https://h\xC3\xA9.example/x", "h\xC3\xA9.example", "", "", false, "");
  // Past the end: the empty rest, where only an empty match is possible.
  EXPECT_FALSE(manager_.Matches(m::HAS_WILDCARD, PatternSource::One("x*"), 1,
                                request, 1000));
  EXPECT_TRUE(manager_.Matches(m::HAS_WILDCARD, PatternSource::One("*"), 2,
                               request, 1000));
  // From "é" its second byte is a separator before ".example"; from inside
  // "é" the slice starts at the next character, where none is left.
  EXPECT_TRUE(manager_.Matches(m::HAS_WILDCARD, PatternSource::One("^.example"),
                               3, request, 9));
  // The scheme and "h" fill bytes 0 to 8, so "é" is bytes 9 and 10; offset 10 moves to 11 and the
  // slice is ".example/x".
  EXPECT_FALSE(manager_.Matches(
      m::HAS_WILDCARD, PatternSource::One("^.example"), 3, request, 10));
}

TEST_F(RegexManagerTest, PolicyNanosCarryIntoSeconds) {
  // The second value would wrap to zero seconds if its carry were simply added.
  manager_.set_policy({{0, 2'500'000'000u}, {UINT64_MAX, 1'000'000'000u}});
  EXPECT_EQ(manager_.policy().cleanup_interval, (TimeValue{2, 500'000'000u}));
  EXPECT_EQ(manager_.policy().discard_unused, (TimeValue{UINT64_MAX, 0}));
}

TEST(TimeValueTest, Elapsed) {
  // 7 - 5 is 2 s, less one borrowed: 1000000000 + 100 - 900 = 999999200 ns.
  EXPECT_EQ(Elapsed({5, 900}, {7, 100}), (TimeValue{1, 999999200}));
  EXPECT_EQ(Elapsed({7, 100}, {5, 900}), TimeValue());
}

}  // namespace
}  // namespace adblock
