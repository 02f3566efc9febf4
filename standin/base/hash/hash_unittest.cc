/*
 * Covers three separate areas: hashing, trace event macros and throttled dumps. The hash test
 * compares against fixed values, the trace tests read back what a scoped recorder collected, and
 * the dump test moves a mock clock across the throttling interval. The recorder and the dump count
 * hold state, so the order of statements within those tests matters.
 */
#include "base/hash/hash.h"

#include <stdint.h>

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/debug/dump_without_crashing.h"
#include "base/test/scoped_trace_recorder.h"
#include "base/test/task_environment.h"
#include "base/trace_event/trace_event.h"

namespace base {
namespace {

TEST(HashTest, PersistentHashIsFixed) {
  // Values written to files by earlier builds must keep matching.
  struct {
    std::string_view input;
    uint32_t hash;
  } kCases[] = {
      {"", 0x811c9dc5u},
      {"a", 0xe40c292cu},
      {"foobar", 0xbf9cf968u},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PersistentHash(c.input), c.hash) << c.input;
    // The same characters as raw bytes must hash alike through the span overloads.
    std::vector<uint8_t> bytes(c.input.begin(), c.input.end());
    EXPECT_EQ(PersistentHash(bytes), c.hash) << c.input;
    EXPECT_EQ(Hash(bytes), Hash(c.input));
  }
}

TEST(TraceEventTest, ArgumentsAreNotEvaluated) {
  test::ScopedTraceRecorder trace;
  int evaluated = 0;
  // Counts its own calls, so any macro that evaluated its argument would leave evaluated above
  // zero.
  auto touch = [&evaluated] { return ++evaluated; };
  TRACE_EVENT0("pelva.adblock", "MakeEngineWithRules");
  TRACE_EVENT1("pelva.adblock", "ApplyRules", "url", touch());
  TRACE_EVENT_BEGIN1("pelva.adblock", "CSSRulesRoutine", "url", touch());
  TRACE_EVENT_END1("pelva.adblock", "CSSRulesRoutine", "url", touch());
  TRACE_EVENT("pelva.adblock", "Scoped", "url", touch());
  TRACE_EVENT_NESTABLE_ASYNC_BEGIN1("pelva.adblock", "UrlCosmeticResources",
                                    TRACE_ID_LOCAL(&evaluated), "url", touch());
  TRACE_EVENT_NESTABLE_ASYNC_END0("pelva.adblock", "UrlCosmeticResources",
                                  TRACE_ID_LOCAL(&evaluated));
  EXPECT_EQ(evaluated, 0);
  using Event = test::ScopedTraceRecorder::Event;
  // Events are compared in order by phase, category and name; the arguments take no part.
  EXPECT_EQ(trace.events(), (std::vector<Event>{
                                {'X', "pelva.adblock", "MakeEngineWithRules"},
                                {'X', "pelva.adblock", "ApplyRules"},
                                {'B', "pelva.adblock", "CSSRulesRoutine"},
                                {'E', "pelva.adblock", "CSSRulesRoutine"},
                                {'X', "pelva.adblock", "Scoped"},
                                {'b', "pelva.adblock", "UrlCosmeticResources"},
                                {'e', "pelva.adblock", "UrlCosmeticResources"},
                            }));
}

TEST(TraceEventTest, NothingIsRecordedWithoutARecorder) {
  TRACE_EVENT0("omnibox", "Before");
  test::ScopedTraceRecorder trace;
  TRACE_EVENT0("omnibox", "During");
  // This end event carries no name, so it is counted below under the empty string.
  TRACE_EVENT_END("omnibox");
  EXPECT_EQ(trace.Count("omnibox", "Before"), 0u);
  EXPECT_EQ(trace.Count("omnibox", "During"), 1u);
  EXPECT_EQ(trace.Count("omnibox", ""), 1u);
}

TEST(DumpWithoutCrashingTest, ThrottledPerPosition) {
  test::TaskEnvironment env(test::TaskEnvironment::TimeSource::MOCK_TIME);
  // Clears earlier throttling and counts, on which the exact totals below depend.
  debug::ResetDumpWithoutCrashingThrottlingForTesting();
  // Wrapping the call in a lambda gives every use the same FROM_HERE position, so repeated calls
  // share one throttle.
  auto dump_here = [] {
    return debug::DumpWithoutCrashing(FROM_HERE, Days(1));
  };
  EXPECT_TRUE(dump_here());
  EXPECT_FALSE(dump_here());
  EXPECT_TRUE(debug::DumpWithoutCrashing(FROM_HERE, Days(1)));  // Elsewhere.
  env.FastForwardBy(Hours(23));
  EXPECT_FALSE(dump_here());
  // 23 + 1 hours reach the full Days(1) interval, and the dump is allowed again at exactly that
  // point.
  env.FastForwardBy(Hours(1));
  EXPECT_TRUE(dump_here());
  // The three are the first call, the one from another position and the one after a day; refused
  // calls don't count.
  EXPECT_EQ(debug::GetDumpWithoutCrashingCountForTesting(), 3);
  debug::ResetDumpWithoutCrashingThrottlingForTesting();
  // Allowed with no time passed, because the reset cleared the throttle along with the count.
  EXPECT_TRUE(dump_here());
  EXPECT_EQ(debug::GetDumpWithoutCrashingCountForTesting(), 1);
}

}  // namespace
}  // namespace base
