/*
 * Holds at most one representation per scale, matched by exact float equality.
 */
#include "ui/gfx/image/image_skia.h"

namespace gfx {

void ImageSkia::AddRepresentation(const ImageSkiaRep& rep) {
  for (ImageSkiaRep& held : reps_) {
    if (held.scale() == rep.scale()) {
      held = rep;
      return;
    }
  }
  reps_.push_back(rep);
}

ImageSkiaRep ImageSkia::GetRepresentation(float scale) const {
  for (const ImageSkiaRep& rep : reps_) {
    if (rep.scale() == scale) {
      return rep;
    }
  }
  // A miss keeps the requested scale and has resource id 0.
  return ImageSkiaRep(0, scale);
}

}  // namespace gfx
