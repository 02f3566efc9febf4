// The decoders behind ReencodeFavicon, one per format, each refusing images
// wider or taller than the limit it is given. Internal to the re-encoder, the
// isolated image decoder, and their tests and fuzz targets.

#ifndef STANDIN_CHROME_UTILITY_IMPORTER_INTERNAL_IMAGE_DECODERS_H_
#define STANDIN_CHROME_UTILITY_IMPORTER_INTERNAL_IMAGE_DECODERS_H_

#include <stdint.h>

#include <optional>
#include <span>
#include <vector>

namespace importer::internal {

// Non-premultiplied RGBA, rows top-down, no padding.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

using Bytes = std::span<const uint8_t>;

std::optional<Bitmap> DecodePng(Bytes data, int max_dimension);
std::optional<Bitmap> DecodeJpeg(Bytes data, int max_dimension);
std::optional<Bitmap> DecodeGif(Bytes data, int max_dimension);  // Frame 1.
std::optional<Bitmap> DecodeWebp(Bytes data, int max_dimension);
// A "BM" file.
std::optional<Bitmap> DecodeBmp(Bytes data, int max_dimension);
// An icon or cursor directory; its largest entry that decodes wins (BMP
// entries of 1 to 32 bits per pixel with their transparency mask, or PNG).
// Only the first 32 entries are looked at.
std::optional<Bitmap> DecodeIco(Bytes data, int max_dimension);

// Any of the formats above, told apart by their signatures.
std::optional<Bitmap> DecodeAnyFormat(Bytes data, int max_dimension);

std::optional<std::vector<uint8_t>> EncodePng(const Bitmap& bitmap);

}  // namespace importer::internal

#endif  // STANDIN_CHROME_UTILITY_IMPORTER_INTERNAL_IMAGE_DECODERS_H_
