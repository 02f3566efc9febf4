#include "base/rand_util.h"

#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/gtest_util.h"

namespace base {
namespace {

// Draws here are independent 64-bit values; every "both seen" expectation
// fails with probability below 2^-500.

TEST(RandUtilTest, RangesIncludeBothEnds) {
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    int v = RandInt(-1, 1);
    ASSERT_GE(v, -1);
    ASSERT_LE(v, 1);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(RandInt(5, 5), 5);
  // The full range must not overflow.
  RandInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());

  for (int i = 0; i < 1000; ++i) {
    ASSERT_LT(RandGenerator(3), 3u);
    double d = RandDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(RandGenerator(1), 0u);
}

TEST(RandUtilTest, BytesFillTheWholeBuffer) {
  // Each byte is zero in a draw with probability 1/256; across 200 draws a
  // byte that is never written would stay zero every time.
  std::vector<uint8_t> ever_set(33, 0);
  for (int draw = 0; draw < 200; ++draw) {
    std::vector<uint8_t> buffer(33, 0);
    RandBytes(buffer);
    for (size_t i = 0; i < buffer.size(); ++i) {
      ever_set[i] |= buffer[i];
    }
  }
  for (size_t i = 0; i < ever_set.size(); ++i) {
    EXPECT_NE(ever_set[i], 0) << "byte " << i;
  }
  RandBytes(nullptr, 0);
}

TEST(RandUtilDeathTest, BadRanges) {
  EXPECT_CHECK_DEATH(RandInt(2, 1));
  EXPECT_CHECK_DEATH(RandGenerator(0));
}

}  // namespace
}  // namespace base
