// A box: origin and size in points.
//
//   gfx::Rect bounds(0, 0, 320, 40);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_RECT_H_
#define STANDIN_UI_GFX_GEOMETRY_RECT_H_

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/size.h"

namespace gfx {
namespace internal {

constexpr int ClampSub(int a, int b) {
  return ClampToInt(int64_t{a} - b);
}
constexpr int ClampNeg(int a) {
  return ClampToInt(-int64_t{a});
}
// NaN becomes 0; beyond the int range saturates.
inline int ClampFloatToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return static_cast<int>(std::clamp<double>(
      value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace internal

class Rect {
 public:
  constexpr Rect() = default;
  constexpr Rect(int x, int y, int width, int height)
      : x_(x), y_(y), size_(width, height) {}
  constexpr int x() const { return x_; }
  constexpr int y() const { return y_; }
  constexpr int width() const { return size_.width(); }
  constexpr int height() const { return size_.height(); }
  constexpr const Size& size() const { return size_; }
  bool operator==(const Rect&) const = default;
  // Whether `point` lies inside: the left and top edges are in, the right
  // and bottom ones out.
  constexpr bool Contains(const Point& point) const {
    return point.x() >= x_ && point.x() < x_ + width() && point.y() >= y_ &&
           point.y() < y_ + height();
  }
  // "x,y widthxheight", for messages.
  std::string ToString() const {
    return std::to_string(x_) + "," + std::to_string(y_) + " " +
           std::to_string(width()) + "x" + std::to_string(height());
  }

  // At the origin.
  constexpr explicit Rect(const Size& size) : size_(size) {}
  // Moves each edge inwards by its inset, saturating at the int range; a
  // side that would turn negative becomes 0.
  constexpr void Inset(const Insets& insets) {
    const int right = internal::ClampAdd(x_, size_.width());
    const int bottom = internal::ClampAdd(y_, size_.height());
    x_ = internal::ClampAdd(x_, insets.left());
    y_ = internal::ClampAdd(y_, insets.top());
    SetRightBottom(internal::ClampSub(right, insets.right()),
                   internal::ClampSub(bottom, insets.bottom()));
  }

  // Edges, origin and size for drawing and layers.
  constexpr int right() const { return internal::ClampAdd(x_, width()); }
  constexpr int bottom() const { return internal::ClampAdd(y_, height()); }
  void set_x(int x) { x_ = x; }
  void set_y(int y) { y_ = y; }
  void set_width(int width) { size_.set_width(std::max(width, 0)); }
  void set_height(int height) { size_.set_height(std::max(height, 0)); }
  // Moves each edge outwards by its inset, saturating as Inset does.
  constexpr void Outset(const Insets& outsets) {
    Inset(Insets::TLBR(internal::ClampNeg(outsets.top()),
                       internal::ClampNeg(outsets.left()),
                       internal::ClampNeg(outsets.bottom()),
                       internal::ClampNeg(outsets.right())));
  }
  // The rectangle from the origin to (`right`, `bottom`), empty when they
  // lie before it.
  constexpr void SetRightBottom(int right, int bottom) {
    size_ = Size(right > x_ ? internal::ClampSub(right, x_) : 0,
                 bottom > y_ ? internal::ClampSub(bottom, y_) : 0);
  }
  constexpr Point origin() const { return Point(x_, y_); }
  // The middle, halves rounded down.
  constexpr Point CenterPoint() const {
    return Point(x_ + width() / 2, y_ + height() / 2);
  }

 private:
  int x_ = 0;
  int y_ = 0;
  Size size_;
};

// `rect` scaled, with its origin rounded up and its far edges rounded
// down, so the result lies inside the exact scaled rectangle; saturates at
// the int range.
inline Rect ScaleToEnclosedRect(const Rect& rect,
                                float x_scale,
                                float y_scale) {
  const int x = internal::ClampFloatToInt(
      std::ceil(static_cast<double>(rect.x()) * x_scale));
  const int y = internal::ClampFloatToInt(
      std::ceil(static_cast<double>(rect.y()) * y_scale));
  const int right = internal::ClampFloatToInt(
      std::floor(static_cast<double>(rect.right()) * x_scale));
  const int bottom = internal::ClampFloatToInt(
      std::floor(static_cast<double>(rect.bottom()) * y_scale));
  Rect result(x, y, 0, 0);
  result.SetRightBottom(right, bottom);
  return result;
}

inline Rect ScaleToEnclosedRect(const Rect& rect, float scale) {
  return ScaleToEnclosedRect(rect, scale, scale);
}

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_RECT_H_
