// A position in points.
//
//   gfx::Point point(5, 100);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_POINT_H_
#define STANDIN_UI_GFX_GEOMETRY_POINT_H_

#include <ostream>

namespace gfx {

class Point {
 public:
  constexpr Point() = default;
  constexpr Point(int x, int y) : x_(x), y_(y) {}
  constexpr int x() const { return x_; }
  constexpr int y() const { return y_; }
  bool operator==(const Point&) const = default;

 private:
  int x_ = 0;
  int y_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Point& point) {
  return out << point.x() << "," << point.y();
}

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_POINT_H_
