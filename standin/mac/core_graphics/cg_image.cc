/*
 * Creates and frees image records while an atomic counter tracks how many are alive; an empty size
 * returns before it is counted.
 */
#include "mac/core_graphics/cg_image.h"

#include <atomic>

#include "mac/os_version.h"

namespace {
std::atomic<size_t> g_live{0};
}  // namespace

CGImageRef CGImageCreateWithSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    return nullptr;
  }
  ++g_live;
  return new CGImage{width, height};
}

void CGImageRelease(CGImageRef image) {
  if (!image) {
    return;
  }
  // Null has returned above, so only releases of real images are recorded and counted.
  mac::RecordCall("CGImageRelease()");
  --g_live;
  delete image;
}

namespace mac {
size_t LiveCGImageCountForTesting() {
  return g_live.load();
}
}  // namespace mac
