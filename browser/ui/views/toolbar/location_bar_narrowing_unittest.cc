#include "browser/ui/views/toolbar/location_bar_narrowing.h"

#include <gtest/gtest.h>

namespace {

TEST(LocationBarNarrowingTest, MarginsAndCentring) {
  const struct {
    int toolbar_width;
    int bar_width;
    int bar_min_width;
    int bar_x;
    int x;
    int width;
    bool invalidate_layout;
  } kCases[] = {
      // Below 700 no margin: the bar stays and lays itself out anew.
      {699, 500, 200, 100, 100, 500, true},
      // 3 % of 700 is 21, centred already.
      {700, 500, 200, 100, 121, 458, false},
      {850, 500, 200, 175, 217, 416, false},
      // Far left of the centre: right by a quarter of 42, toward zero.
      {850, 500, 200, 0, 52, 416, false},
      // Half the slack is less than 7 %.
      {1000, 300, 260, 350, 370, 260, false},
      // 1300 wide after the margin: cut to 1080, margin 140 + 110.
      {2000, 1580, 200, 210, 460, 1080, false},
      {1200, 600, 200, 0, 105, 432, false},
      // Right of the centre: left by at most the full margin.
      {1200, 600, 200, 500, 500, 432, false},
      // No slack at all.
      {1200, 200, 200, 300, 300, 200, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "toolbar " << c.toolbar_width << ", bar " << c.bar_width
                 << " (min " << c.bar_min_width << ") at " << c.bar_x);
    const NarrowedLocationBar bar = NarrowLocationBar(
        c.toolbar_width, c.bar_x, c.bar_width, c.bar_min_width);
    EXPECT_EQ(bar.x, c.x);
    EXPECT_EQ(bar.width, c.width);
    EXPECT_EQ(bar.invalidate_layout, c.invalidate_layout);
  }
}

}  // namespace
