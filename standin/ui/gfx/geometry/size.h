// A width and a height in points.
//
//   gfx::Size size(320, 40);
//
// Threading: a value; any thread.

#ifndef STANDIN_UI_GFX_GEOMETRY_SIZE_H_
#define STANDIN_UI_GFX_GEOMETRY_SIZE_H_

namespace gfx {

class Size {
 public:
  constexpr Size() = default;
  constexpr Size(int width, int height) : width_(width), height_(height) {}
  constexpr int width() const { return width_; }
  constexpr int height() const { return height_; }
  void set_width(int width) { width_ = width; }
  void set_height(int height) { height_ = height; }
  bool operator==(const Size&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_GEOMETRY_SIZE_H_
