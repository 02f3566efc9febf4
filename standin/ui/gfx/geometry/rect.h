// A box: origin and size in points.
//
//   gfx::Rect bounds(0, 0, 320, 40);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_RECT_H_
#define STANDIN_UI_GFX_GEOMETRY_RECT_H_

#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/size.h"

namespace gfx {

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

  // At the origin.
  constexpr explicit Rect(const Size& size) : size_(size) {}
  // Moves each edge inwards by its inset.
  constexpr void Inset(const Insets& insets) {
    x_ += insets.left();
    y_ += insets.top();
    size_ = Size(size_.width() - insets.width(),
                 size_.height() - insets.height());
  }

 private:
  int x_ = 0;
  int y_ = 0;
  Size size_;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_RECT_H_
