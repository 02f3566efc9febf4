#include "browser/ui/views/toolbar/location_bar_narrowing.h"

#include <algorithm>
#include <limits>

namespace {

// The share of the toolbar's width each margin may take. Double constants:
// 3 % of 700 must come to 21, which a float widened to double misses.
double MarginRatio(int toolbar_width) {
  if (toolbar_width < 700) {
    return 0;
  }
  if (toolbar_width < 850) {
    return 0.03;
  }
  if (toolbar_width < 1000) {
    return 0.05;
  }
  return 0.07;
}

}  // namespace

NarrowedLocationBar NarrowLocationBar(int toolbar_width,
                                      int bar_x,
                                      int bar_width,
                                      int bar_min_width) {
  const int half_slack = (bar_width - bar_min_width) / 2;
  const int target = static_cast<int>(MarginRatio(toolbar_width) *
                                      toolbar_width);
  int margin = std::min(half_slack, target);
  int width = bar_width - 2 * margin;
  if (width > kMaxNarrowLocationBarWidth) {
    margin += (width - kMaxNarrowLocationBarWidth) / 2;
    width = kMaxNarrowLocationBarWidth;
  }
  // How far the bar's centre lies right of the toolbar's.
  int offset = bar_x + margin + width / 2 - toolbar_width / 2;
  if (offset > 0) {
    offset = std::min(offset, margin);
  } else {
    offset = std::max(offset, static_cast<int>(-margin * 0.25));
  }
  const int left = margin - offset;
  // As the platform's insets hold them: the sum cannot overflow.
  const int right =
      std::min(margin + offset, std::numeric_limits<int>::max() - left);
  return {bar_x + left, std::max(0, bar_width - (left + right)),
          left + right == 0};
}
