#include "ui/gfx/codec/png_codec.h"

#include <png.h>

#include <cstring>

#include "third_party/skia/include/core/SkBitmap.h"

namespace gfx {

// static
std::optional<std::vector<uint8_t>> PNGCodec::EncodeBGRASkBitmap(
    const SkBitmap& bitmap,
    bool discard_transparency) {
  if (bitmap.drawsNothing()) {
    return std::nullopt;
  }
  const size_t channels = discard_transparency ? 3 : 4;
  std::vector<uint8_t> pixels;
  pixels.reserve(bitmap.pixels().size() * channels);
  for (const uint32_t pixel : bitmap.pixels()) {
    pixels.push_back(static_cast<uint8_t>(pixel >> 16));
    pixels.push_back(static_cast<uint8_t>(pixel >> 8));
    pixels.push_back(static_cast<uint8_t>(pixel));
    if (!discard_transparency) {
      pixels.push_back(static_cast<uint8_t>(pixel >> 24));
    }
  }

  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width());
  image.height = static_cast<png_uint_32>(bitmap.height());
  image.format = discard_transparency ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  // The first call sizes the file, the second writes it.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0,
                                 nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(),
                                 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  png.resize(size);
  return png;
}

}  // namespace gfx
