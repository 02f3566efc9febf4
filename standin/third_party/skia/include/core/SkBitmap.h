// A bitmap as the system passes images around: its size and its 32-bit
// pixels, row by row. Nothing is drawn.
//
//   SkBitmap bitmap;
//   bitmap.allocN32Pixels(2, 1);
//
// A plain value. Threading: one sequence at a time.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_

#include <stdint.h>

#include <vector>

class SkBitmap {
 public:
  void allocN32Pixels(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, 0);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  bool drawsNothing() const { return pixels_.empty(); }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  // The pixel at column `x` of row `y`, 0xAARRGGBB.
  // REQUIRES: inside the bitmap.
  uint32_t* getAddr32(int x, int y) {
    return &pixels_[static_cast<size_t>(y) * width_ + x];
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_
