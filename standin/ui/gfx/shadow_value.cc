/*
 * Sizes the border that a set of shadows needs around a shape, keeping one running maximum per
 * side.
 */
#include "ui/gfx/shadow_value.h"

#include <algorithm>
#include <cmath>

#include "ui/gfx/geometry/rect.h"

namespace gfx {

// static
Insets ShadowValue::GetMargin(const ShadowValues& shadows) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  for (const ShadowValue& shadow : shadows) {
    const int blur_length =
        internal::ClampFloatToInt(std::round(shadow.blur() / 2));
    // The maxima start at 0, so no side goes negative: blur 5 and y 4 give 3 after rounding, then
    // top 0 and bottom 7.
    top = std::max(top, internal::ClampSub(blur_length, shadow.y()));
    left = std::max(left, internal::ClampSub(blur_length, shadow.x()));
    bottom = std::max(bottom, internal::ClampAdd(blur_length, shadow.y()));
    right = std::max(right, internal::ClampAdd(blur_length, shadow.x()));
  }
  return Insets::TLBR(top, left, bottom, right);
}

}  // namespace gfx
