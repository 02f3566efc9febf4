// Canvas vremming: changes up to 512 colour channels of a read-back by one
// step each, at positions and in directions fixed by the pixels, the site
// and the session, so a page sees a stable picture that still differs
// between sites and sessions.
//
//   VremmeImageData(cache, pixels.data(), pixels.size(),
//                   VremmingChannelWidth(bytes_per_pixel));
//
// Cost: one HMAC-SHA256 over the buffer plus at most 512 edits; allocates
// nothing. Threading: the thread of the cache's context.

#ifndef RENDERER_PALISAR_VREMMING_VREMME_IMAGE_DATA_H_
#define RENDERER_PALISAR_VREMMING_VREMME_IMAGE_DATA_H_

#include <stddef.h>
#include <stdint.h>

namespace pelva_palisar {

class PelvaSessionCache;

// The channel width of a 4-channel pixel format: 1 (8-bit), 2 (half float)
// or 4 (float); 0 for formats of fewer than 4 bytes per pixel, which the
// perturbation reads as 1.
constexpr int VremmingChannelWidth(size_t bytes_per_pixel) {
  return static_cast<int>(bytes_per_pixel / 4);
}

// Perturbs `length` bytes of 4-channel pixels in place; alpha is never
// touched, nor infinities and NaNs. A `channel_width` other than 2 or 4 is
// read as 1; trailing bytes short of a pixel are hashed but never edited.
// Does nothing when the canvas level is off or `data` is null.
void VremmeImageData(const PelvaSessionCache& cache,
                     uint8_t* data,
                     size_t length,
                     int channel_width);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_VREMME_IMAGE_DATA_H_
