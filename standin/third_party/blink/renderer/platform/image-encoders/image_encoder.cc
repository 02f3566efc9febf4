/*
 * Encodes RGBA pixels to PNG in memory with libpng's simplified API, giving nothing on failure.
 */
#include "third_party/blink/renderer/platform/image-encoders/image_encoder.h"

#include <png.h>

#include <string.h>

namespace blink {

std::optional<std::vector<uint8_t>> ImageEncoder::EncodePng(
    const std::vector<uint8_t>& rgba,
    int width,
    int height) {
  // The sign checks come first because the cast would turn a negative width into a huge size. A 2
  // by 3 image needs exactly 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * height * 4) {
    return std::nullopt;
  }
  png_image image;
  memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first pass sizes the output, the second writes it.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0,
                                 nullptr)) {
    return std::nullopt;
  }
  std::vector<uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0,
                                 nullptr)) {
    return std::nullopt;
  }
  // The second pass updates size to the bytes written.
  png.resize(size);
  return png;
}

}  // namespace blink
