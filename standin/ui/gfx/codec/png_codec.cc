/*
 * Unpacks each 32-bit pixel into R, G, B, A bytes and returns whatever the importer's PNG encoder
 * makes of them.
 */
#include "ui/gfx/codec/png_codec.h"

#include <stdint.h>

#include <vector>

#include "chrome/utility/importer/png_encoder.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

// static
std::optional<std::vector<uint8_t>> PNGCodec::EncodeBGRASkBitmap(
    const SkBitmap& input,
    bool discard_transparency) {
  if (input.drawsNothing()) {
    return std::nullopt;
  }
  std::vector<uint8_t> rgba(input.computeByteSize());
  uint8_t* out = rgba.data();
  // Shifting the value fixes the output order on any machine: 0x80FF0000 becomes FF 00 00 80.
  for (uint32_t pixel : input.pixels()) {
    *out++ = static_cast<uint8_t>(pixel >> 16);
    *out++ = static_cast<uint8_t>(pixel >> 8);
    *out++ = static_cast<uint8_t>(pixel);
    *out++ = discard_transparency ? 0xFF : static_cast<uint8_t>(pixel >> 24);
  }
  return importer::EncodeRgbaPng(input.width(), input.height(), rgba);
}

}  // namespace gfx
