#include "ui/gfx/codec/png_codec.h"

#include "chrome/utility/importer/internal/image_decoders.h"
#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

// static
std::optional<std::vector<uint8_t>> PNGCodec::EncodeBGRASkBitmap(
    const SkBitmap& input,
    bool discard_transparency) {
  if (input.drawsNothing()) {
    return std::nullopt;
  }
  importer::internal::Bitmap bitmap;
  bitmap.width = input.width();
  bitmap.height = input.height();
  bitmap.rgba.resize(input.computeByteSize());
  uint8_t* out = bitmap.rgba.data();
  for (uint32_t pixel : input.pixels()) {
    *out++ = static_cast<uint8_t>(pixel >> 16);
    *out++ = static_cast<uint8_t>(pixel >> 8);
    *out++ = static_cast<uint8_t>(pixel);
    *out++ = discard_transparency ? 0xFF : static_cast<uint8_t>(pixel >> 24);
  }
  return importer::internal::EncodePng(bitmap);
}

}  // namespace gfx
