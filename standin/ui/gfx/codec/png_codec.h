// PNG encoding of bitmaps, through libpng.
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

  // None for an empty bitmap or a failed encoding. With
  // `discard_transparency` every pixel is written opaque.
  static std::optional<std::vector<uint8_t>> EncodeBGRASkBitmap(
      const SkBitmap& input,
      bool discard_transparency);
};

}  // namespace gfx

#endif  // STANDIN_UI_GFX_CODEC_PNG_CODEC_H_
