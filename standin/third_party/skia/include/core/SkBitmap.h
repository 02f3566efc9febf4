// A bitmap as the system passes images around: its size and its 32-bit
// pixels (each 0xAARRGGBB, not premultiplied), row by row. Nothing is drawn.
//
//   SkBitmap bitmap;
//   bitmap.allocN32Pixels(2, 1);
//
// A plain value. Threading: one sequence at a time.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_

#include <stddef.h>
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
  // REQUIRES: (x, y) inside the bitmap.
  uint32_t* getAddr32(int x, int y) {
    return pixels_.data() + static_cast<size_t>(y) * width_ + x;
  }
  const uint32_t* getAddr32(int x, int y) const {
    return pixels_.data() + static_cast<size_t>(y) * width_ + x;
  }
  size_t computeByteSize() const { return pixels_.size() * sizeof(uint32_t); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKBITMAP_H_
