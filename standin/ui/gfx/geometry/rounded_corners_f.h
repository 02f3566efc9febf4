// The radii of a rectangle's four corners.
//
//   gfx::RoundedCornersF corners(10);
//
// A plain value.

#ifndef STANDIN_UI_GFX_GEOMETRY_ROUNDED_CORNERS_F_H_
#define STANDIN_UI_GFX_GEOMETRY_ROUNDED_CORNERS_F_H_

namespace gfx {

// Radii run clockwise from the upper left, in the constructor's argument order. They are stored as
// given, without being limited to a box's size or to positive values.
class RoundedCornersF {
 public:
  constexpr RoundedCornersF() = default;
  // Explicit, so that a lone number is not silently taken as four radii.
  explicit constexpr RoundedCornersF(float all)
      : RoundedCornersF(all, all, all, all) {}
  constexpr RoundedCornersF(float upper_left,
                            float upper_right,
                            float lower_right,
                            float lower_left)
      : upper_left_(upper_left),
        upper_right_(upper_right),
        lower_right_(lower_right),
        lower_left_(lower_left) {}

  constexpr float upper_left() const { return upper_left_; }
  constexpr float upper_right() const { return upper_right_; }
  constexpr float lower_right() const { return lower_right_; }
  constexpr float lower_left() const { return lower_left_; }
  // True only if all four radii are zero; (0, 0, 0.5, 0) is not empty.
  constexpr bool IsEmpty() const {
    return !upper_left_ && !upper_right_ && !lower_right_ && !lower_left_;
  }
  // Compares exactly, without a tolerance, so radii that differ by a rounding error are unequal.
  friend constexpr bool operator==(const RoundedCornersF&,
                                   const RoundedCornersF&) = default;

 private:
  float upper_left_ = 0;
  float upper_right_ = 0;
  float lower_right_ = 0;
  float lower_left_ = 0;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_ROUNDED_CORNERS_F_H_
