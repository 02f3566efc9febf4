// An image of the native UI made from a bitmap: its size in DIPs and the
// bitmap. Empty when made from nothing.
//
//   gfx::ImageSkia image = gfx::ImageSkia::CreateFrom1xBitmap(bitmap);
//
// Copyable (the bitmap is copied). Threading: one sequence at a time.

#ifndef STANDIN_UI_GFX_IMAGE_IMAGE_SKIA_H_
#define STANDIN_UI_GFX_IMAGE_IMAGE_SKIA_H_

#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

class ImageSkia {
 public:
  static ImageSkia CreateFrom1xBitmap(const SkBitmap& bitmap) {
    ImageSkia image;
    image.bitmap_ = bitmap;
    return image;
  }

  bool isNull() const { return bitmap_.drawsNothing(); }
  int width() const { return bitmap_.width(); }
  int height() const { return bitmap_.height(); }
  const SkBitmap* bitmap() const { return &bitmap_; }

 private:
  SkBitmap bitmap_;
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_IMAGE_IMAGE_SKIA_H_
