/*
 * Tests the logging macros by what they leave behind. Ordinary log lines are read back from a
 * ScopedLogCapture declared at the top of the test, while failing checks are run as death tests
 * whose output is matched against a regular expression. The filter settings are changed through
 * global setters, so the filtering test puts levels back as it goes.
 */
#include "base/logging.h"

#include <gtest/gtest.h>

#include "base/test/scoped_log_capture.h"

namespace logging {
namespace {

// Has no stream operator, so a failed comparison has to print the underlying number, 3.
enum class Color { kRed = 3 };

TEST(LoggingTest, CaptureSeesSeverityAndTextWithoutPrefix) {
  base::test::ScopedLogCapture log;
  LOG(WARNING) << "disk " << 42;
  LOG(ERROR) << "bad";
  auto entries = log.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].severity, LOGGING_WARNING);
  EXPECT_EQ(entries[0].message, "disk 42");
  EXPECT_EQ(entries[1].severity, LOGGING_ERROR);
  EXPECT_TRUE(log.Contains("bad", LOGGING_ERROR));
  EXPECT_FALSE(log.Contains("disk", LOGGING_ERROR));
}

TEST(LoggingTest, MinLevelAndVerbosityFilterWithoutEvaluating) {
  base::test::ScopedLogCapture log;
  int evaluated = 0;
  auto side_effect = [&] { return ++evaluated; };
  SetMinLogLevel(LOGGING_ERROR);
  LOG(WARNING) << side_effect();
  SetMinLogLevel(LOGGING_INFO);
  VLOG(1) << side_effect();
  // Still zero because a filtered statement skips its stream operands altogether.
  EXPECT_EQ(evaluated, 0);
  EXPECT_EQ(log.size(), 0u);

  SetVModule("logging_unittest=2");
  VLOG(2) << "on for this file";
  SetVModule("");
  VLOG(2) << "off again";
  SetVlogLevel(1);
  VLOG(1) << "global";
  SetVlogLevel(0);
  // Of the three VLOG calls since the last size check, "off again" is dropped.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(log.Contains("on for this file"));
  EXPECT_TRUE(log.Contains("global"));
}

TEST(LoggingDeathTest, ChecksAbortWithBothValues) {
  int a = 1;
  unsigned b = 2;
  EXPECT_DEATH(CHECK_EQ(a, b) << "ctx", "Check failed: a == b \\(1 vs\\. 2\\)ctx");
  EXPECT_DEATH(CHECK(a == 2) << "why", "Check failed: a == 2\\. why");
  EXPECT_DEATH(DCHECK_NE(Color::kRed, Color::kRed), "\\(3 vs\\. 3\\)");
  EXPECT_DEATH(NOTREACHED(), "NOTREACHED");
  EXPECT_DEATH(LOG(FATAL) << "fatal text", "fatal text");
}

TEST(LoggingTest, PassingChecksAndMixedSignComparisons) {
  CHECK_LT(-1, 1u);  // -1 < 1 by value, not after conversion.
  CHECK_GE(2u, 1);
  CHECK(true) << "never printed";
  DCHECK_EQ(std::string("a"), "a");
}

}  // namespace
}  // namespace logging
