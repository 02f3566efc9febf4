// A CoreGraphics image made from a bitmap: its size and a count of the
// images alive, so that a test sees each one released.
//
//   CGImageRef image = CGImageCreateWithSize(w, h);
//   CGImageRelease(image);
//
// Threading: any thread.

#ifndef STANDIN_MAC_CORE_GRAPHICS_CG_IMAGE_H_
#define STANDIN_MAC_CORE_GRAPHICS_CG_IMAGE_H_

#include <stddef.h>

struct CGImage {
  int width = 0;
  int height = 0;
};
using CGImageRef = CGImage*;

// Null for an empty size.
CGImageRef CGImageCreateWithSize(int width, int height);
void CGImageRelease(CGImageRef image);

namespace mac {
size_t LiveCGImageCountForTesting();
}  // namespace mac

#endif  // STANDIN_MAC_CORE_GRAPHICS_CG_IMAGE_H_
