/*
 * Checks parsing, printing and ordering of versions, mostly from tables of text. Rejected inputs
 * must be both invalid and printed as "invalid", and each comparison is run in both directions.
 */
#include "base/version.h"

#include <stdint.h>

#include <vector>

#include <gtest/gtest.h>

#include "base/test/gtest_util.h"

namespace base {
namespace {

// `expected` is the result of comparing `a` with `b`; the swapped call must give its negative.
struct VersionCase {
  const char* a;
  const char* b;
  int expected;
};

TEST(VersionTest, ParseAndFormat) {
  Version v("156.1.98.63");
  ASSERT_TRUE(v.IsValid());
  EXPECT_EQ(v.GetString(), "156.1.98.63");
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(v.components(), (std::vector<uint32_t>{156, 1, 98, 63}));
  // Numbers are stored, not text, so later leading zeros are accepted but not printed.
  EXPECT_EQ(Version("2024.01.05").GetString(), "2024.1.5");
  EXPECT_EQ(Version("0.1").GetString(), "0.1");
  // The largest 32-bit value; one more is in the invalid table below.
  EXPECT_EQ(Version("4294967295").GetString(), "4294967295");
  EXPECT_EQ(Version(std::vector<uint32_t>{1, 2}).GetString(), "1.2");

  const char* kInvalid[] = {
      "",   ".",  "1.", ".1",    "1..2", "a",          "1.a",          "-1",
      "+1", " 1", "1 ", "1.2-b", "01.2", "4294967296", "1.99999999999"};
  for (const char* input : kInvalid) {
    EXPECT_FALSE(Version(input).IsValid()) << input;
    EXPECT_EQ(Version(input).GetString(), "invalid") << input;
  }
  EXPECT_FALSE(Version().IsValid());
  EXPECT_FALSE(Version(std::vector<uint32_t>{}).IsValid());
}

TEST(VersionTest, Compare) {
  const VersionCase kCases[] = {
      {"1.0", "1.0", 0},   {"1.0", "1", 0},    {"1.0.0", "1.0", 0},
      {"1.2", "1.10", -1}, {"1.10", "1.9", 1}, {"2", "1.99.99", 1},
      {"1.0.1", "1.0", 1}, {"0.9", "1", -1},   {"156.1.98.63", "156.1.98.7", 1},
  };
  for (const VersionCase& c : kCases) {
    EXPECT_EQ(Version(c.a).CompareTo(Version(c.b)), c.expected)
        << c.a << " vs " << c.b;
    EXPECT_EQ(Version(c.b).CompareTo(Version(c.a)), -c.expected)
        << c.b << " vs " << c.a;
  }
  EXPECT_TRUE(Version("1.2") < Version("1.10"));
  EXPECT_TRUE(Version("1.0") == Version("1"));
  // "x" does not parse, so the check on the argument fails although the left side is valid.
  EXPECT_CHECK_DEATH(Version("1").CompareTo(Version("x")));
}

}  // namespace
}  // namespace base
