// An offset in points.
//
//   gfx::Vector2d offset(0, 1);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_VECTOR2D_H_
#define STANDIN_UI_GFX_GEOMETRY_VECTOR2D_H_

namespace gfx {

class Vector2d {
 public:
  constexpr Vector2d() = default;
  constexpr Vector2d(int x, int y) : x_(x), y_(y) {}
  constexpr int x() const { return x_; }
  constexpr int y() const { return y_; }
  bool operator==(const Vector2d&) const = default;

 private:
  int x_ = 0;
  int y_ = 0;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_VECTOR2D_H_
