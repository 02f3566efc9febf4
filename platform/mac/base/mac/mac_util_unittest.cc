/*
 * Checks the version parser on its own, then the two public version forms against each other. The
 * parser cases are plain texts; the others set a running version through ScopedOSVersion, which
 * must take effect although the version is cached after its first read. The agreement test runs
 * once with the system's availability check and once without, so both branches of the guard are
 * covered.
 */
#include "platform/mac/base/mac/mac_util.h"

#include <gtest/gtest.h>

#include "mac/test/scoped_os_version.h"

namespace base::mac {
namespace {

TEST(MacUtilTest, ParseProductVersionTakesLeadingNumbers) {
  struct {
    const char* text;
    uint32_t major, minor, patch;
  } cases[] = {
      {"11.3", 11, 3, 0},     {"10.15.7", 10, 15, 7},
      {"12", 12, 0, 0},       {"13.0 (22A380)", 13, 0, 0},
      {"", 0, 0, 0},          {"junk", 0, 0, 0},
      {"12.x.5", 12, 0, 0},   {"10.15.7.9", 10, 15, 7},
      {"11.", 11, 0, 0},      {".3", 0, 0, 0},
      {"99999999999.1", 99, 1, 0}, {"14.2beta", 14, 2, 0},
  };
  for (const auto& c : cases) {
    internal::VersionTriple v = internal::ParseProductVersion(c.text);
    EXPECT_EQ(v.major, c.major) << '"' << c.text << '"';
    EXPECT_EQ(v.minor, c.minor) << '"' << c.text << '"';
    EXPECT_EQ(v.patch, c.patch) << '"' << c.text << '"';
  }
}

// The parameter says whether the system offers its availability check.
class MacOSVersionTest : public testing::TestWithParam<bool> {};

// Both paths of the availability check give the same answers, and the
// integer form follows every change of the set version.
TEST_P(MacOSVersionTest, BothFormsAgreeOverVersions) {
  struct {
    const char* text;
    int32_t integer;
  } versions[] = {
      {"10.14.6", 101406}, {"10.15.0", 101500}, {"10.15.1", 101501},
      {"10.15.7", 101507}, {"11.0", 110000},    {"11.2", 110200},
      {"11.3", 110300},    {"12.0", 120000},    {"13.0", 130000},
  };
  struct {
    uint32_t major, minor, subminor;
  } bounds[] = {{10, 15, 0}, {10, 15, 1}, {11, 0, 0}, {11, 3, 0}, {12, 0, 0}};
  for (const auto& v : versions) {
    ::mac::test::ScopedOSVersion os(v.text, /*availability_check=*/GetParam());
    EXPECT_EQ(MacOSVersion(), v.integer) << v.text;
    for (const auto& b : bounds) {
      // Builds the bound the way MacOSVersion builds its result, so 10.15.1 becomes 101501 and a
      // plain comparison gives the expected answer.
      int32_t bound = b.major * 10000 + b.minor * 100 + b.subminor;
      EXPECT_EQ(IsPlatformVersionAtLeast(kPlatformMacOS, b.major, b.minor,
                                         b.subminor),
                v.integer >= bound)
          << v.text << " against " << bound;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAvailabilityCheck,
                         MacOSVersionTest,
                         testing::Bool());

// Parsing stops at the blank, so the valid "10.15" behind it is not seen and "garbage" has no
// leading digits.
TEST(MacUtilTest, JunkVersionReadsAsZeroes) {
  ::mac::test::ScopedOSVersion os("garbage 10.15");
  EXPECT_EQ(MacOSVersion(), 0);
}

}  // namespace
}  // namespace base::mac
