// A CoreGraphics image of a bitmap, owned by the caller (CGImageRelease).
//
//   CGImageRef image = skia::SkCreateCGImageRef(bitmap);
//
// Threading: any thread.

#ifndef STANDIN_SKIA_EXT_SKIA_UTILS_MAC_H_
#define STANDIN_SKIA_EXT_SKIA_UTILS_MAC_H_

#include "mac/core_graphics/cg_image.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace skia {

inline CGImageRef SkCreateCGImageRef(const SkBitmap& bitmap) {
  return CGImageCreateWithSize(bitmap.width(), bitmap.height());
}

}  // namespace skia

#endif  // STANDIN_SKIA_EXT_SKIA_UTILS_MAC_H_
