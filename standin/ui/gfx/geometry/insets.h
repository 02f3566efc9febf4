// Space inside the four edges of a box.
//
//   gfx::Insets::TLBR(12, 0, 0, 0);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_INSETS_H_
#define STANDIN_UI_GFX_GEOMETRY_INSETS_H_

namespace gfx {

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
  constexpr int width() const { return left_ + right_; }
  constexpr int height() const { return top_ + bottom_; }
  bool operator==(const Insets&) const = default;

  // The right inset is cut so that left plus right never overflows.
  constexpr void set_left(int left) {
    left_ = left;
    right_ = ClampedSum(left_, right_) - left_;
  }

 private:
  static constexpr int ClampedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > 2147483647LL    ? 2147483647
           : sum < -2147483648LL ? static_cast<int>(-2147483648LL)
                                 : static_cast<int>(sum);
  }

 public:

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
  return Insets::TLBR(a.top() - b.top(), a.left() - b.left(),
                      a.bottom() - b.bottom(), a.right() - b.right());
}

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_INSETS_H_
