// Space inside the four edges of a box.
//
//   gfx::Insets::TLBR(12, 0, 0, 0);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_INSETS_H_
#define STANDIN_UI_GFX_GEOMETRY_INSETS_H_

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gfx {
namespace internal {

// Takes 64 bits so that callers can form a sum or difference of two ints exactly before it
// saturates.
constexpr int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(
      value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// Widening one operand makes the whole addition 64-bit; INT_MAX + 1 then yields INT_MAX.
constexpr int ClampAdd(int a, int b) {
  return ClampToInt(int64_t{a} + b);
}

}  // namespace internal

// Edges are stored as given, negative ones included. Rect::Outset relies on that: it negates its
// insets and passes them to Inset.
class Insets {
 public:
  constexpr Insets() = default;
  constexpr explicit Insets(int all) : top_(all), left_(all), bottom_(all), right_(all) {}
  static constexpr Insets TLBR(int top, int left, int bottom, int right) {
    Insets insets;
    insets.top_ = top;
    insets.left_ = left;
    insets.bottom_ = bottom;
    insets.right_ = right;
    return insets;
  }
  constexpr int top() const { return top_; }
  constexpr int left() const { return left_; }
  constexpr int bottom() const { return bottom_; }
  constexpr int right() const { return right_; }
  // A plain int addition, so the two edges must have a sum that fits.
  constexpr int width() const { return left_ + right_; }
  constexpr int height() const { return top_ + bottom_; }
  bool operator==(const Insets&) const = default;

  // The right inset is cut so that left plus right never overflows.
  constexpr void set_left(int left) {
    // The new left must be stored first, because the cut is measured against it. With right at 5,
    // a left of INT_MAX clamps the sum to INT_MAX and leaves right at 0.
    left_ = left;
    right_ = internal::ClampAdd(left_, right_) - left_;
  }

 private:
  int top_ = 0;
  int left_ = 0;
  int bottom_ = 0;
  int right_ = 0;
};

// Side by side.
constexpr Insets operator+(const Insets& a, const Insets& b) {
  return Insets::TLBR(a.top() + b.top(), a.left() + b.left(),
                      a.bottom() + b.bottom(), a.right() + b.right());
}
constexpr Insets operator-(const Insets& a, const Insets& b) {
  // Nothing stops at 0: Insets(2) - Insets(5) has -3 on each edge.
  return Insets::TLBR(a.top() - b.top(), a.left() - b.left(),
                      a.bottom() - b.bottom(), a.right() - b.right());
}

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_INSETS_H_
