// PNG files of bitmaps, by libpng.
//
//   std::optional<std::vector<uint8_t>> png =
//       gfx::PNGCodec::EncodeBGRASkBitmap(bitmap, /*discard_transparency=*/false);
//
// Threading: any; no state.

#ifndef STANDIN_UI_GFX_CODEC_PNG_CODEC_H_
#define STANDIN_UI_GFX_CODEC_PNG_CODEC_H_

#include <stdint.h>

#include <optional>
#include <vector>

class SkBitmap;

namespace gfx {

class PNGCodec {
 public:
  PNGCodec() = delete;

  // The bitmap as an 8-bit RGBA PNG (RGB with `discard_transparency`); none
  // for an empty bitmap or when libpng fails.
  static std::optional<std::vector<uint8_t>> EncodeBGRASkBitmap(
      const SkBitmap& bitmap,
      bool discard_transparency);
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_CODEC_PNG_CODEC_H_
